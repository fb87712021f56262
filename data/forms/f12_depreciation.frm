# Depreciation and amortization adjustments (FTB 3885A), one copy per business: California
# depreciation and amortization, from the business's depreciation assets when it has them
# (F6 on line 1 lists them), against the federal amounts; the differences are California
# subtractions or additions on the Schedule CA line where the business's income is reported,
# chosen by the schedule letter. Fixed binding (layout=fixed), so that the lines the
# computation names are checked like the main forms'. A "C" three columns left of a computed
# line marks a value the user may override with F9.
form 12 name=depreciation_adjustment size=134 layout=fixed
page 1
text 3 5 title "DEPRECIATION AND AMORTIZATION ADJUSTMENTS (FTB 3885A)"
text 4 5 "Name of business"
field 4 54 A 20 line=0 name=Business
text 5 5 "Income reported on federal Schedule C, E or F"
field 5 64 B 1 string="UP" line=1 name=Schedule
text 6 5 "Employer identification number"
field 6 64 A 10 string="EID" line=2 name=Ein
text 8 5 "1  Depreciation assets (F6 lists them) ................"
field 8 64 I 2 support=24 line=3 name=Assets
text 9 5 "2  California depreciation, assets placed in service"
text 10 5 "   a before 1987 ....................................."
field 10 64 $ 12 line=4 name=EarlierDepreciation
text 11 5 "   b after 1986 ......................................"
text 11 61 "C"
field 11 64 $ 12 line=5 name=LaterDepreciation
text 12 5 "3  Total California depreciation. Add lines 2a and 2b  "
field 12 64 $ 12 protected line=6 name=CaliforniaDepreciation
text 13 5 "4  Federal depreciation ..............................."
field 13 64 $ 12 line=7 name=FederalDepreciation
text 14 5 "5  Line 3 more than line 4: subtraction ..............."
text 14 61 "C"
field 14 64 $ 12 line=8 name=DepreciationSubtraction
text 15 5 "6  Line 4 more than line 3: addition ................."
text 15 61 "C"
field 15 64 $ 12 line=9 name=DepreciationAddition
text 17 5 "7  California amortization ..........................."
field 17 64 $ 12 line=10 name=CaliforniaAmortization
text 18 5 "8  Federal amortization ..............................."
field 18 64 $ 12 line=11 name=FederalAmortization
text 19 5 "9  Line 7 more than line 8: subtraction ..............."
text 19 61 "C"
field 19 64 $ 12 line=12 name=AmortizationSubtraction
text 20 5 "10 Line 8 more than line 7: addition ................."
text 20 61 "C"
field 20 64 $ 12 line=13 name=AmortizationAddition

page 2
text 3 5 title "ADJUSTMENTS TO SCHEDULE CA (540 OR 540NR)"
text 5 5 "Lines 5 and 9, and lines 6 and 10, go to the Schedule CA line of the"
text 6 5 "schedule letter on page 1 (C when it is blank)."
text 8 35 "Subtractions (col. B)"
text 8 58 "Additions (col. C)"
text 10 5 "Line 12, business income (C)"
field 10 41 $ 12 protected line=14 name=BusinessSubtraction
field 10 64 $ 12 protected line=15 name=BusinessAddition
text 11 5 "Line 17, rents, royalties (E)"
field 11 41 $ 12 protected line=16 name=RentsSubtraction
field 11 64 $ 12 protected line=17 name=RentsAddition
text 12 5 "Line 18, farm income (F)"
field 12 41 $ 12 protected line=18 name=OtherSubtraction
field 12 64 $ 12 protected line=19 name=OtherAddition
