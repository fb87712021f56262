# Schedule S, Other State Tax Credit, laid out after the 1994 paper schedule: the income taxed
# by California and by the other state, California's tax on that income and the other state's,
# and the credit, the smaller of the two. Up to three states, each with the double-taxed income
# as California counts it and as the other state counts it. Fixed binding; a "C" marks a
# computed line F9 may override.
form 22 name=schedule_s size=156 layout=fixed

page 1
text 2 3 title "Part I  Income Taxed by California and the Other State"
text 3 3 "    Name of the other state"
text 3 33 "Income in California AGI"
text 3 59 "Income in state AGI"
text 4 3 "1"
field 4 7 A 20 line=0 name=FirstState
field 4 37 $ 12 line=1 name=FirstCaliforniaIncome
field 4 64 $ 12 line=2 name=FirstStateIncome
text 5 3 "2"
field 5 7 A 20 line=3
field 5 37 $ 12 line=4
field 5 64 $ 12 line=5
text 6 3 "3"
field 6 7 A 20 line=6
field 6 37 $ 12 line=7
field 6 64 $ 12 line=8
text 7 3 "4   Totals of lines 1 through 3"
field 7 37 $ 12 protected line=9 name=CaliforniaIncome
field 7 64 $ 12 protected line=10 name=StateIncome
text 8 3 title "Part II  California Tax on the Double-Taxed Income"
text 9 3 "5   Tax (Form 540 line 24) less the other credits ......"
field 9 64 $ 12 protected line=11 name=TaxLessOtherCredits
text 10 3 "6   Double-taxed income in California AGI (line 4) ......"
field 10 64 $ 12 protected line=12 name=DoubleTaxedIncome
text 11 3 "7   California adjusted gross income ...................."
text 11 61 "C"
field 11 64 $ 12 line=13 name=CaliforniaAgi
text 12 3 "8   Line 6 divided by line 7 (at most 100%), percent ....."
field 12 69 % 7 protected line=14 name=CaliforniaShare
text 13 3 "9   California tax on the double-taxed income: 5 x 8 ...."
field 13 64 $ 12 protected line=15 name=CaliforniaTax
text 15 3 title "Part III  Other State's Tax on the Double-Taxed Income"
text 16 3 "10  Income tax paid to the other state .................."
field 16 64 $ 12 line=16 name=StateTaxPaid
text 17 3 "11  Net tax paid to it (less its credits and refunds) ...."
field 17 64 $ 12 line=17 name=StateNetTax
text 18 3 "12  Double-taxed income in the state's AGI (line 4) ....."
field 18 64 $ 12 protected line=18 name=StateDoubleTaxedIncome
text 19 3 "13  Other state's adjusted gross income ................."
field 19 64 $ 12 line=19 name=StateAgi
text 20 3 "14  Line 12 divided by line 13 (at most 100%), percent ...."
field 20 69 % 7 protected line=20 name=StateShare
text 21 3 "15  Line 11 times line 14 ..............................."
field 21 64 $ 12 protected line=21 name=StateTax
text 22 3 "16  Credit: the smaller of line 9 and line 15 ............"
field 22 64 $ 12 protected line=22 name=Credit
