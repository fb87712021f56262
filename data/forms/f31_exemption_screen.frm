# Exemption credit and minimum tax screening worksheet: whether the exemption credits of a
# Form 540 or 540NR return phase out with a high federal adjusted gross income, and whether the
# alternative minimum tax may limit them (then Schedule P is needed). The Form 540 and 540NR
# computations attach it to the exemption credits line and fill it; only the question about
# minimum tax items is the user's.
# Fixed binding (layout=fixed), so that the lines the computation names are checked like the
# main forms': four answers, the phase-out worksheet (with the count of exemptions) and the
# minimum tax screen, 78 bytes.
form 31 name=screening_worksheet size=78 layout=fixed

page 1
text 3 5 title "EXEMPTION CREDIT SCREENING"
text 5 5 "A  Is your federal adjusted gross income more than $107,464"
text 6 5 "   ($161,196 head of household, $214,929 joint or widow(er))? ....."
field 6 75 Y 1 protected line=0 name=AboveAgiThreshold
text 7 5 "B  Do you have adjustments or tax preference items for the"
text 8 5 "   alternative minimum tax (Y/N)? ................................"
field 8 75 Y 1 line=1 name=MinimumTaxItems
text 9 5 "C  Is your California adjusted gross income more than $30,000"
text 10 5 "   ($40,000 joint or widow(er), $20,000 married filing separately)?"
field 10 75 Y 1 protected line=2 name=AboveMinimumTaxExemption
text 11 5 "D  Is it also more than $112,000 ($150,000 joint or widow(er),"
text 12 5 "   $75,000 married filing separately)? ..........................."
field 12 75 Y 1 protected line=3 name=AbovePhaseOutStart
text 14 5 title "EXEMPTION CREDITS PHASE-OUT WORKSHEET"
text 15 5 "1  Exemption credits: exemptions times $65 ..........."
field 15 64 $ 12 protected line=4 name=CreditsBeforePhaseOut
text 16 5 "2  Federal adjusted gross income ....................."
field 16 64 $ 12 protected line=5 name=FederalAgi
text 17 5 "3  Amount for your filing status ....................."
field 17 64 $ 12 protected line=6 name=AgiThreshold
text 18 5 "4  Line 2 less line 3 (not less than zero) ..........."
field 18 64 $ 12 protected line=7 name=Excess
text 19 5 "5  Line 4 divided by $2,500 ($1,250 if married filing"
text 20 5 "   separately), raised to a whole number ............."
field 20 69 % 7 protected line=8 name=Steps
text 21 5 "6  Line 5 times $6 ..................................."
field 21 64 $ 12 protected line=9 name=ReductionPerExemption
text 22 5 "7  Number of exemptions ......"
field 22 36 I 3 protected line=10 name=Exemptions
text 22 41 "times line 6"
field 22 64 $ 12 protected line=11 name=TotalReduction
text 23 5 "8  Line 1 less line 7: exemption credits (not below zero)"
field 23 64 $ 12 protected line=12 name=ReducedCredit

page 2
text 3 5 title "MINIMUM TAX SCREEN"
text 5 5 "1  California adjusted gross income ..................."
field 5 64 $ 12 protected line=13 name=CaliforniaAgi
text 6 5 "2  Exemption amount for your filing status ..........."
field 6 64 $ 12 protected line=14 name=Exemption
text 7 5 "3  Line 1 less line 2 (not less than zero) ..........."
field 7 64 $ 12 protected line=15 name=AgiLessExemption
text 9 5 "4  Tax on total taxable income (regular tax) ........."
field 9 64 $ 12 protected line=16 name=RegularTax
text 10 5 "5  Additional taxes ..................................."
field 10 64 $ 12 protected line=17 name=AdditionalTaxes
text 11 5 "6  Line 4 plus line 5 ................................."
field 11 64 $ 12 protected line=18 name=TotalTax
text 12 5 "7  Tentative minimum tax: line 3 times 8.5% ..........."
field 12 64 $ 12 protected line=19 name=TentativeMinimumTax
text 13 5 "8  Line 6 less line 7 (not less than zero) ..........."
field 13 64 $ 12 protected line=20 name=TaxLessMinimumTax
text 15 5 "9  Exemption credits: exemptions times $65 ............"
field 15 64 $ 12 protected line=21 name=Credits
text 16 5 "10 Line 8 less line 9 ................................."
field 16 64 $ 12 protected line=22 name=Remainder
text 19 5 "If line 8 is zero, or line 10 is zero or less, the minimum tax may limit"
text 20 5 "your exemption credits: Schedule P figures them."
