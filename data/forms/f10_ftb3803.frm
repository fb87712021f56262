# FTB 3803: parents' election to report a child's interest and dividends, one copy per child.
# The tax on the child's first $1,000 of income goes to the FTB 3803 tax of the main form, which
# adds up every copy. A copy is named by the child's name, its first line.
# Fixed binding (layout=fixed), so that the lines the computation names are checked like the
# main forms': the child's name, number and date of birth and the parent's number, as the
# federal Form 8814 has them, then eleven amounts, 98 of the form's 100 bytes.
form 10 name=ftb3803 size=100 layout=fixed
page 1
text 3 5 title "FTB 3803  PARENTS' ELECTION TO REPORT CHILD'S INCOME"
text 5 5 "Child's name"
field 5 25 A 20 line=0 name=ChildName
text 6 5 "Child's SSN"
field 6 25 A 11 string="SSN" line=1 name=ChildSsn
text 5 48 "Date of birth"
field 5 62 A 8 string="MDY" line=2 name=ChildBirthDate
text 6 48 "Parent's SSN"
field 6 62 A 11 string="SSN" line=3 name=ParentSsn
text 8 5 title "Part I  Child's interest and dividends to report on your return"
text 9 5 "1  Child's interest and dividends (federal Form 8814)"
field 9 64 $ 12 line=4 name=Income
text 10 5 "2  Interest on U.S. obligations included in line 1 ..."
field 10 64 $ 12 line=5 name=FederalInterest
text 11 5 "3  Interest on other states' bonds ...................."
field 11 64 $ 12 line=6 name=OtherStatesInterest
text 12 5 "   Capital gain distributions included in line 1 ...."
field 12 64 $ 12 line=7 name=CapitalGainDistributions
text 13 5 "4  Smaller of line 1 and line 2 ......................"
field 13 64 $ 12 protected line=8 name=Limited
text 14 5 "5  Line 1 less line 4 ................................"
field 14 64 $ 12 protected line=9 name=Difference
text 15 5 "6  Line 1 plus line 3 less line 4 ...................."
field 15 64 $ 12 protected line=10 name=Adjusted
text 16 5 "7  Base amount ........................................"
field 16 64 $ 12 protected line=11 name=Base
text 17 5 "8  Line 6 less line 7: include on your return ........"
field 17 64 $ 12 protected line=12 name=ExcessOverBase
text 19 5 title "Part II  Tax on the first $1,000 of the child's income"
text 20 5 "9  Line 6 less $500 (not less than zero) ............."
field 20 64 $ 12 protected line=13 name=OverHalfBase
text 21 5 "10 Tax: 1% of line 9, but not more than $5 ..........."
field 21 64 $ 12 protected line=14 name=Tax
