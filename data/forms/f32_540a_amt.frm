# Form 540A minimum tax worksheet: whether the exemption credits of a Form 540A return stay
# within the tax above the tentative minimum tax. Attached and filled by the Form 540A
# computation when the adjusted gross income is above the exemption of the filing status.
# Fixed binding (layout=fixed), so that the lines the computation names are checked like the
# main forms': eight amounts one after the other, 32 of the form's 34 bytes.
form 32 name=minimum_tax_worksheet size=34 layout=fixed
page 1
text 3 5 title "FORM 540A MINIMUM TAX WORKSHEET"
text 5 5 "1  Adjusted gross income from Form 540A ..............."
field 5 64 $ 12 protected line=0 name=Income
text 6 5 "2  Exemption amount for your filing status ............"
field 6 64 $ 12 protected line=1 name=Exemption
text 7 5 "3  Line 1 less line 2 ................................."
field 7 64 $ 12 protected line=2 name=IncomeLessExemption
text 9 5 "4  Regular tax from Form 540A ........................."
field 9 64 $ 12 protected line=3 name=RegularTax
text 10 5 "5  Tentative minimum tax: line 3 times 8.5% ..........."
field 10 64 $ 12 protected line=4 name=TentativeMinimumTax
text 11 5 "6  Line 4 less line 5 ................................."
field 11 64 $ 12 protected line=5 name=Difference
text 13 5 "7  Exemption credits: exemptions times $65 ............"
field 13 64 $ 12 protected line=6 name=Credits
text 14 5 "8  Line 6 less line 7 ................................."
field 14 64 $ 12 protected line=7 name=Remainder
text 17 5 "If line 3 is less than zero, your exemption credits are not limited."
text 18 5 "If line 6 or line 8 is less than zero, you may not claim exemption"
text 19 5 "credits on Form 540A."
