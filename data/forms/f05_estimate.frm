# 540-ES estimated tax worksheet for 1995, laid out after the paper worksheet: the tax expected
# for 1995, the required annual payment and the four installments, with the part of the 1994
# overpayment applied to 1995 taken from the installments in order. An X on the first line
# fills lines 1 and 2a from this year's return. Fixed binding (layout=fixed), so that the lines
# the computation names are checked like the main forms'. A "C" three columns left of a
# computed line marks a value the user may override with F9.
form 5 name=estimate_worksheet size=156 layout=fixed
page 1
text 3 5 title "1995 FORM 540-ES ESTIMATED TAX WORKSHEET"
text 4 5 "Mark X to fill lines 1 and 2a from your 1994 return ..."
field 4 64 B 1 string="X" line=0 name=UseThisYear
text 5 5 "Mark X if you are a farmer or fisherman ..............."
field 5 64 B 1 string="X" line=1 name=FarmerFisherman
text 7 5 "1  California adjusted gross income expected in 1995 .."
field 7 64 $ 12 line=2 name=Agi
text 8 5 "   California-source part of line 1 (Form 540NR only) ."
field 8 64 $ 12 line=3 name=CaliforniaSourceAgi
text 9 5 "2a Itemized deductions expected in 1995 ..............."
field 9 64 $ 12 line=4 name=ItemizedDeductions
text 10 5 " b Standard deduction for your filing status .........."
field 10 64 $ 12 protected line=5 name=StandardDeduction
text 11 5 " c Larger of line 2a or line 2b ......................."
field 11 64 $ 12 protected line=6 name=Deduction
text 12 5 "3  Line 1 less line 2c ................................"
field 12 64 $ 12 protected line=7 name=TaxableIncome
text 13 5 "4  Tax on line 3 ......................................"
field 13 64 $ 12 protected line=8 name=Tax
text 14 5 "5  Exemption credits .................................."
text 14 61 "C"
field 14 64 $ 12 line=9 name=ExemptionCredits
text 15 5 "6  Line 4 less line 5 ................................."
field 15 64 $ 12 protected line=10 name=TaxLessExemptionCredits
text 16 5 "7  Tax on accumulation distributions and other taxes .."
field 16 64 $ 12 line=11 name=OtherTaxes
text 17 5 "8  Add lines 6 and 7 .................................."
field 17 64 $ 12 protected line=12 name=TotalTax
text 18 5 "9  Credits (credit codes 163, 170 and 173) ............"
text 18 61 "C"
field 18 64 $ 12 line=13 name=Credits
text 19 5 "10 Line 8 less line 9 ................................."
field 19 64 $ 12 protected line=14 name=NetTax
text 20 5 "11 Alternative minimum tax expected in 1995 ..........."
field 20 64 $ 12 line=15 name=MinimumTax
text 21 5 "12 Total estimated tax. Add lines 10 and 11 ..........."
field 21 64 $ 12 protected line=16 name=EstimatedTax

page 2
text 3 5 title "1995 FORM 540-ES ESTIMATED TAX WORKSHEET"
text 5 5 "13a Line 12 times 80% (66 2/3% for farmers, fishermen)"
field 5 64 $ 12 protected line=17 name=RequiredPayment
text 6 5 "  b Tax shown on your 1994 return ....................."
text 6 61 "C"
field 6 64 $ 12 line=18 name=LastYearTax
text 7 5 "  c Required annual payment: smaller of 13a or 13b ...."
field 7 64 $ 12 protected line=19 name=Estimate
text 8 5 "14 California income tax to be withheld in 1995 ......."
field 8 64 $ 12 line=20 name=Withholding
text 9 5 "15 Line 13c less line 14 .............................."
field 9 64 $ 12 protected line=21 name=Balance
text 10 5 "16 1994 overpayment applied to 1995 (Form 540 line 44)"
field 10 64 $ 12 protected line=22 name=OverpaymentApplied
text 11 5 "17 Balance due. Line 15 less line 16 ..................."
field 11 64 $ 12 protected line=23 name=BalanceDue
text 12 5 "If line 17 is less than $100 ($50 if married filing separately), no"
text 13 5 "estimated tax payments are required."
text 15 5 "Installment"
text 15 36 "Amount"
text 15 40 "Overpayment applied"
text 15 64 "Amount due"
text 16 5 "1  Due April 15, 1995"
text 16 28 "C"
field 16 31 $ 12 line=24 name=FirstInstallment
field 16 46 $ 12 protected line=25 name=FirstApplied
field 16 64 $ 12 protected line=26 name=FirstDue
text 17 5 "2  Due June 15, 1995"
text 17 28 "C"
field 17 31 $ 12 line=27
field 17 46 $ 12 protected line=28
field 17 64 $ 12 protected line=29
text 18 5 "3  Due Sept. 15, 1995"
text 18 28 "C"
field 18 31 $ 12 line=30
field 18 46 $ 12 protected line=31
field 18 64 $ 12 protected line=32
text 19 5 "4  Due Jan. 16, 1996"
text 19 28 "C"
field 19 31 $ 12 line=33 name=LastInstallment
field 19 46 $ 12 protected line=34
field 19 64 $ 12 protected line=35
