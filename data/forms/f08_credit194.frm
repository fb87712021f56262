# Worksheet for credit code 194, the ridesharing credit of vanpool riders: 40% of what each
# spouse paid, each within the limit that the code gives. The credit goes to a credit line of
# the main form, or to Schedule P when the return has one, which then carries over what is left.
# Fixed binding (layout=fixed), so that the lines the computation names are checked like the
# main forms': the code, then twelve amounts, 50 bytes.
form 8 name=credit194_worksheet size=50 layout=fixed
page 1
text 3 5 title "CREDIT CODE 194 WORKSHEET"
text 5 5 "Code from the instructions: 1 to 6 (always 1 unless married) ....."
field 5 75 B 1 line=0 name=Code
text 7 5 "1  Spouse's vanpool costs ............................"
field 7 64 $ 12 line=1 name=FirstAmount
text 8 5 "2  Line 1 times 40% ..................................."
field 8 64 $ 12 protected line=2 name=FirstAtRate
text 9 5 "3  Limit for the code ................................."
field 9 64 $ 12 protected line=3 name=FirstLimit
text 10 5 "4  Smaller of line 2 and line 3 ......................."
field 10 64 $ 12 protected line=4 name=FirstCredit
text 12 5 "5  Your vanpool costs ................................"
field 12 64 $ 12 line=5 name=SecondAmount
text 13 5 "6  Line 5 times 40% ..................................."
field 13 64 $ 12 protected line=6 name=SecondAtRate
text 14 5 "7  Limit for the code ................................."
field 14 64 $ 12 protected line=7 name=SecondLimit
text 15 5 "8  Smaller of line 6 and line 7 ......................."
field 15 64 $ 12 protected line=8 name=SecondCredit
text 17 5 "9  Carryover of credit 194 from earlier years ........"
field 17 64 $ 12 line=9 name=EarlierCarryover
text 18 5 "10 Credit 194: add lines 4, 8 and 9 ..................."
field 18 64 $ 12 protected line=10 name=Credit
text 20 5 "11 Credit 194 used this year ........................."
field 20 64 $ 12 line=11 name=AmountUsed
text 21 5 "12 Carryover to 1995: line 10 less line 11 ..........."
field 21 64 $ 12 protected line=12 name=Carryover
