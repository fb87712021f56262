# Tax on early distributions from qualified retirement plans (FTB 3805P, Part I), one copy per
# person and plan: the distribution, the amounts excepted from the tax (one line for each of
# the seven exceptions), the amount subject to the tax and the 2.5% tax, which the main form
# adds up over the copies. The first line says whose plan it is and names the copy ("YOURS" or
# "SPOUSE"). Fixed binding (layout=fixed), so that the lines the computation names are checked
# like the main forms'.
form 11 name=early_distribution size=50 layout=fixed
page 1
text 3 5 title "TAX ON EARLY DISTRIBUTIONS (FTB 3805P PART I)"
text 5 5 "Whose plan: 1 yours, 2 your spouse's ..................."
field 5 64 B 1 line=0 name=Owner
# The exception number stands beside the total of the exceptions, below.
field 16 53 A 2 protected line=1 name=ExceptionCode
text 7 5 "1  Early distributions included in income ............."
field 7 64 $ 12 line=2 name=Distribution
text 8 5 "2  Early distributions not subject to the tax:"
text 9 5 "   01 Separation from service after age 55 ............"
field 9 64 $ 12 line=3 name=FirstException
text 10 5 "   02 Annuity payments for life ........................"
field 10 64 $ 12 line=4
text 11 5 "   03 Death ............................................."
field 11 64 $ 12 line=5
text 12 5 "   04 Disability ........................................"
field 12 64 $ 12 line=6
text 13 5 "   05 Medical expenses above 7.5% of income ............."
field 13 64 $ 12 line=7
text 14 5 "   06 Qualified domestic relations order ................"
field 14 64 $ 12 line=8
text 15 5 "   07 Other exceptions (see instructions) ..............."
field 15 64 $ 12 line=9 name=LastException
text 16 5 "   Total of the exceptions; exception number"
field 16 64 $ 12 protected line=10 name=ExceptionsTotal
text 17 5 "3  Amount subject to the tax. Line 1 less line 2 ......"
field 17 64 $ 12 protected line=11 name=TaxableAmount
text 18 5 "4  Tax. Line 3 times 2.5% (to Form 540 line 36) ......."
field 18 64 $ 12 protected line=12 name=Tax
