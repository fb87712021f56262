# Form 540NR alternative minimum tax worksheet: the minimum taxable income from California
# sources, which Schedule P (540NR) sets against the minimum taxable income from all sources.
# The loss deduction may take at most 90 % of the income before it.
# Fixed binding (layout=fixed): 22 amounts one after the other, 88 of the form's 100 bytes.
form 21 name=amt_worksheet_nr size=100 layout=fixed
page 1
text 2 3 title "FORM 540NR ALTERNATIVE MINIMUM TAX WORKSHEET"
text 4 3 " 1  California-source AGI (Form 540NR line 20) .........."
field 4 64 $ 12 protected line=0 name=CaSourceAgi
text 5 3 " 2  NOL deductions from California sources (Sch. CA) .."
text 5 61 "C"
field 5 64 $ 12 line=1 name=ScheduleCaAmount
text 6 3 " 3  Line 1 plus line 2 ................................."
field 6 64 $ 12 protected line=2 name=Sum
text 8 3 " 4  Adjustments and preferences from California sources:"
text 9 3 "    a  Depreciation of property placed in service after 19"
field 9 64 $ 12 line=3 name=FirstAdjustment
text 10 3 "    b  Circulation, research and experimental expenditures"
field 10 64 $ 12 line=4
text 11 3 "    c  Mining exploration and development costs .........."
field 11 64 $ 12 line=5
text 12 3 "    d  Long-term contracts ..............................."
field 12 64 $ 12 line=6
text 13 3 "    e  Pollution control facilities ......................"
field 13 64 $ 12 line=7
text 14 3 "    f  Installment sales ................................."
field 14 64 $ 12 line=8
text 15 3 "    g  Adjusted gain or loss ............................."
field 15 64 $ 12 line=9
text 16 3 "    h  Incentive stock options ..........................."
field 16 64 $ 12 line=10
text 19 3 "Continued on the next page (PgDn)."
page 2
text 2 3 title "FORM 540NR ALTERNATIVE MINIMUM TAX WORKSHEET"
text 4 3 "    i  Passive activities ................................"
field 4 64 $ 12 line=11
text 5 3 "    j  Beneficiaries of estates and trusts ..............."
field 5 64 $ 12 line=12
text 6 3 "    k  Depletion ........................................."
field 6 64 $ 12 line=13
text 7 3 "    l  Intangible drilling costs ........................."
field 7 64 $ 12 line=14
text 8 3 "    m  Accelerated depreciation of real property (pre-1987"
field 8 64 $ 12 line=15
text 9 3 "    n  Accelerated depreciation of leased property (pre-19"
field 9 64 $ 12 line=16
text 10 3 "    o  Other adjustments and preferences ................."
field 10 64 $ 12 line=17 name=LastAdjustment
text 12 3 " 5  Total adjustments and preferences: lines 4a to 4o .."
field 12 64 $ 12 protected line=18 name=TotalAdjustments
text 13 3 " 6  Line 3 plus line 5 ................................."
field 13 64 $ 12 protected line=19 name=MinimumTaxableIncome
text 14 3 " 7  Alternative tax net operating loss deduction ......."
field 14 64 $ 12 line=20 name=LossDeduction
text 15 3 "    (at most 90 % of line 6)"
text 17 3 " 8  California-source minimum taxable income: 6 less 7 "
field 17 64 $ 12 protected line=21 name=CaSourceMinimumTaxableIncome
text 19 3 "Line 8 goes to Schedule P (540NR), which prorates the tentative minimum tax"
text 20 3 "by line 8 over the alternative minimum taxable income from all sources."
