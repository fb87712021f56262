# Schedule D-1 attachment: one property sold, with its federal and its California figures side
# by side (the California depreciation and basis often differ). The difference between the
# two gains reaches Schedule D-1 line 17. A copy is named by the property's description.
# Fixed binding (layout=fixed), so that the lines the computation names are checked like the
# main forms'.
form 18 name=d1_attachment size=684 layout=fixed
page 1
text 2 2 title "Property sold"
text 4 2 "Kind of property (section 1245, 1250 ...)"
field 4 45 A 19 line=0 name=Kind
text 5 2 "(a) Description of property"
field 5 34 A 30 line=1 name=Description
text 6 2 "(b) Date acquired"
field 6 34 A 8 string="MDY" line=2
text 7 2 "(c) Date sold"
field 7 34 A 8 string="MDY" line=3
text 9 54 "Federal"
text 9 67 "California"
text 10 2 " 1 Gross sales price"
field 10 50 $ 12 line=4 name=FederalPrice
field 10 64 $ 12 line=5 name=CaliforniaPrice
text 11 2 " 2 Cost or other basis plus expense of sale"
field 11 50 $ 12 line=6 name=FederalBasis
field 11 64 $ 12 line=7 name=CaliforniaBasis
text 12 2 " 3 Depreciation allowed or allowable"
field 12 50 $ 12 line=8 name=FederalDepreciation
field 12 64 $ 12 line=9 name=CaliforniaDepreciation
text 13 2 " 4 Adjusted basis: line 2 less line 3"
field 13 50 $ 12 protected line=10 name=FederalAdjustedBasis
field 13 64 $ 12 protected line=11 name=CaliforniaAdjustedBasis
text 14 2 " 5 Gain or (loss): line 1 less line 4"
field 14 50 $ 12 protected line=12 name=FederalGain
field 14 64 $ 12 protected line=13 name=CaliforniaGain
text 16 2 " 6 Subtraction: federal gain above California gain"
field 16 64 $ 12 protected line=14 name=Subtraction
text 17 2 " 7 Addition: California gain above federal gain"
field 17 64 $ 12 protected line=15 name=Addition
text 19 2 "Lines 6 and 7 of every attachment add up into Schedule D-1 line 17."
