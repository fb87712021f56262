# Itemized deductions limitation worksheet: above the federal adjusted gross income threshold
# of the filing status, the itemized deductions are reduced by 6% of the excess income, but by
# no more than 80% of the deductions the limitation applies to. Schedule CA attaches it by
# itself once the income is above the threshold. Fixed binding (layout=fixed), so that the
# lines the computation names are checked like the main forms': ten amounts, 40 bytes.
form 29 name=itemized_limitation size=40 layout=fixed
page 1
text 3 5 title "ITEMIZED DEDUCTIONS LIMITATION WORKSHEET"
text 5 5 " 1  Total itemized deductions from Schedule CA ........"
field 5 64 $ 12 protected line=0 name=TotalItemized
text 6 5 " 2  Medical and dental expenses, investment interest,"
text 7 5 "     casualty or theft and gambling losses included ..."
text 7 61 "C"
field 7 64 $ 12 line=1 name=Excluded
text 8 5 " 3  Line 1 less line 2 ................................"
field 8 64 $ 12 protected line=2 name=Subject
text 9 5 " 4  Multiply line 3 by 80% (.80) ......................"
field 9 64 $ 12 protected line=3 name=EightyPercent
text 11 5 " 5  Federal adjusted gross income ......................"
field 11 64 $ 12 protected line=4 name=FederalAgi
text 12 5 " 6  Threshold: $107,464; $161,196 head of household;"
text 13 5 "     $214,929 married filing jointly or widow(er) ....."
field 13 64 $ 12 protected line=5 name=Threshold
text 14 5 " 7  Line 5 less line 6 ................................"
field 14 64 $ 12 protected line=6 name=ExcessIncome
text 15 5 " 8  Multiply line 7 by 6% (.06) ......................."
field 15 64 $ 12 protected line=7 name=SixPercent
text 16 5 " 9  Reduction: the smaller of line 4 and line 8 ........"
field 16 64 $ 12 protected line=8 name=Reduction
text 18 5 "10  Itemized deductions allowed: line 1 less line 9 ...."
field 18 64 $ 12 protected line=9 name=Allowed
text 20 5 "If line 3 is zero, your itemized deductions are not limited."
