# FTB 3800: the tax of a child under 14 whose investment income is taxed at the parent's rate.
# The child's return is the return in memory; the parent's figures are entered. The child's tax
# becomes the FTB 3800 tax of the main form.
# Fixed binding (layout=fixed), so that the lines the computation names are checked like the
# main forms': the parent's name, number and filing status, the child's age, then nineteen
# amounts, 122 of the form's 132 bytes. A "C" marks a computed line that F9 overrides.
form 9 name=ftb3800 size=132 layout=fixed

page 1
text 3 5 title "FTB 3800  TAX OF A CHILD UNDER 14 WITH INVESTMENT INCOME"
text 5 5 "Parent's name"
field 5 25 A 30 line=0 name=ParentName
text 6 5 "Parent's SSN"
field 6 25 A 11 string="SSN" line=1 name=ParentSsn
text 6 44 "Parent's filing status (1-5)"
field 6 75 B 1 line=2 name=ParentFilingStatus
text 7 5 "Child's age at the end of 1994 (under 14)"
field 7 75 I 2 line=3 name=ChildAge
text 8 5 title "Part I  Child's net investment income"
text 9 5 "1  Child's investment income ........................."
field 9 64 $ 12 line=4 name=InvestmentIncome
text 10 5 "2  Base amount ........................................"
text 10 61 "C"
field 10 64 $ 12 line=5 name=Base
text 11 5 "3  Line 1 less line 2 (not less than zero) ..........."
field 11 64 $ 12 protected line=6 name=Excess
text 12 5 "4  Child's taxable income ............................"
field 12 64 $ 12 protected line=7 name=ChildTaxableIncome
text 13 5 "5  Net investment income: smaller of line 3 and line 4"
field 13 64 $ 12 protected line=8 name=NetInvestmentIncome
text 15 5 title "Part II  Tentative tax at the parent's rate"
text 16 5 "6  Parent's taxable income ..........................."
field 16 64 $ 12 line=9 name=ParentTaxableIncome
text 17 5 "7  Net investment income of the parent's other children"
field 17 64 $ 12 line=10 name=OtherChildren
text 18 5 "8  Add lines 5, 6 and 7 ..............................."
field 18 64 $ 12 protected line=11 name=ParentIncome
text 19 5 "9  Tax on line 8 at the parent's filing status ........"
text 19 61 "C"
field 19 64 $ 12 line=12 name=TaxOnParentIncome
text 20 5 "10 Parent's tax ........................................"
field 20 64 $ 12 line=13 name=ParentTax
text 21 5 "11 Line 9 less line 10 (not less than zero) .........."
field 21 64 $ 12 protected line=14 name=Share

page 2
text 3 5 title "Part II  Tentative tax at the parent's rate (continued)"
text 5 5 "12a Add lines 5 and 7 (blank when line 7 is blank) ...."
field 5 64 $ 12 protected line=15 name=AllChildren
text 6 5 "12b Line 5 divided by line 12a, in whole percent ......"
field 6 69 % 7 protected line=16 name=ChildRatio
text 7 5 "13 Line 11 times line 12b (line 11 when line 7 is blank)"
field 7 64 $ 12 protected line=17 name=ChildShare
text 9 5 title "Part III  Child's tax"
text 10 5 "14 Line 4 less line 5 ..................................."
field 10 64 $ 12 protected line=18 name=RestOfIncome
text 11 5 "15 Tax on line 14 at the child's filing status ........"
text 11 61 "C"
field 11 64 $ 12 line=19 name=TaxOnRest
text 12 5 "16 Add lines 13 and 15 ................................."
field 12 64 $ 12 protected line=20 name=TaxSum
text 13 5 "17 Tax on line 4 at the child's filing status ........."
text 13 61 "C"
field 13 64 $ 12 line=21 name=TaxOnWhole
text 15 5 "18 Larger of line 16 and line 17: the child's tax ....."
field 15 64 $ 12 protected line=22 name=ChildTax
