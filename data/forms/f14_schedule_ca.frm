# Schedule CA (540), California adjustments for residents, laid out after the paper schedule:
# Part I turns the federal income (column A) and adjustments into the California subtractions
# (column B, to Form 540 line 14) and additions (column C, to line 16); Part II the federal
# itemized deductions into the California ones for line 18. Line numbers follow Form 1040's.
# Fixed binding, laid out in code (layout=coded): the lines follow one another, except that
# the two lines that hold the depreciation adjustment worksheets share one place.
form 14 name=schedule_ca size=496 layout=coded

page 1
text 2 2 title "Part I  Income adjustment schedule"
text 3 2 title "Section A  Income"
text 3 44 "A Federal"
text 3 54 "B Subtractions"
text 3 69 "C Additions"
text 4 2 "Depreciation adjustment worksheets (F6)"
field 4 44 A 1 support=12 string="12" line=0 name=DepreciationWorksheets
text 5 2 " 7 Wages, salaries, tips, etc."
field 5 41 $ 12 line=1 name=Wages
field 5 54 $ 12 line=2 name=WagesSubtraction
field 5 67 $ 12 line=3 name=WagesAddition
text 6 2 " 8 Taxable interest income"
field 6 41 $ 12 line=4 name=Interest
field 6 54 $ 12 line=5 name=InterestSubtraction
field 6 67 $ 12 line=6 name=InterestAddition
text 7 2 " 9 Dividend income"
field 7 41 $ 12 line=7 name=Dividends
field 7 54 $ 12 line=8 name=DividendsSubtraction
field 7 67 $ 12 line=9 name=DividendsAddition
text 8 2 "10 Taxable refunds of state income tax"
field 8 41 $ 12 line=10 name=TaxRefunds
field 8 54 $ 12 protected line=11 name=TaxRefundsSubtraction
text 9 2 "11 Alimony received"
field 9 41 $ 12 line=12 name=Alimony
field 9 67 $ 12 line=13 name=AlimonyAddition
text 10 2 "12 Business income or (loss)"
field 10 41 $ 12 line=14 name=Business
text 11 2 "   Adjustments to line 12"
field 11 54 $ 12 line=15 name=BusinessSubtraction
field 11 67 $ 12 line=16 name=BusinessAddition
text 12 2 "   From depreciation worksheets"
field 12 54 $ 12 protected line=17 name=BusinessDepreciationSubtraction
field 12 67 $ 12 protected line=18 name=BusinessDepreciationAddition
text 13 2 "   Total line 12 adjustments"
field 13 54 $ 12 protected line=19 name=BusinessTotalSubtraction
field 13 67 $ 12 protected line=20 name=BusinessTotalAddition
text 14 2 "13 Capital gain or (loss)"
field 14 41 $ 12 line=21 name=CapitalGain
field 14 54 $ 12 line=22 name=CapitalGainSubtraction
field 14 67 $ 12 line=23 name=CapitalGainAddition
text 15 2 "   Gain adjustment schedule (F6)"
field 15 44 A 1 support=16 string="13" line=24 name=GainAdjustmentSchedule
text 16 2 "14 Other gains or (losses)"
field 16 41 $ 12 line=25 name=OtherGains
field 16 54 $ 12 line=26 name=OtherGainsSubtraction
field 16 67 $ 12 line=27 name=OtherGainsAddition
text 17 2 "   Schedule D-1, business property (F6)"
field 17 44 A 1 support=17 string="14" line=28 name=ScheduleD1
text 19 2 "Column B goes to Form 540 line 14, column C to line 16 (page 4, line 31)."

page 2
text 2 2 title "Section A  Income (continued)"
text 2 44 "A Federal"
text 2 54 "B Subtractions"
text 2 69 "C Additions"
text 3 2 "Depreciation adjustment worksheets (F6)"
field 3 44 A 1 support=12 string="17" line=29 name=MoreDepreciationWorksheets
text 4 2 "15a Total IRA distributions"
field 4 41 $ 12 line=30
text 5 2 "15b Taxable amount"
field 5 41 $ 12 line=31 name=IraDistributions
field 5 54 $ 12 line=32 name=IraSubtraction
field 5 67 $ 12 line=33 name=IraAddition
text 6 2 "16a Total pensions and annuities"
field 6 41 $ 12 line=34
text 7 2 "16b Taxable amount"
field 7 41 $ 12 line=35 name=Pensions
field 7 54 $ 12 line=36 name=PensionsSubtraction
field 7 67 $ 12 line=37 name=PensionsAddition
text 8 2 "17 Rents, royalties, partnerships"
field 8 41 $ 12 line=38 name=Rental
text 9 2 "   Adjustments to line 17"
field 9 54 $ 12 line=39 name=RentalSubtraction
field 9 67 $ 12 line=40 name=RentalAddition
text 10 2 "   From depreciation worksheets"
field 10 54 $ 12 protected line=41 name=RentalDepreciationSubtraction
field 10 67 $ 12 protected line=42 name=RentalDepreciationAddition
text 11 2 "   Total line 17 adjustments"
field 11 54 $ 12 protected line=43 name=RentalTotalSubtraction
field 11 67 $ 12 protected line=44 name=RentalTotalAddition
text 12 2 "18 Farm income or (loss)"
field 12 41 $ 12 line=45 name=Farm
text 13 2 "   Adjustments to line 18"
field 13 54 $ 12 line=46 name=FarmSubtraction
field 13 67 $ 12 line=47 name=FarmAddition
text 14 2 "   From depreciation worksheets"
field 14 54 $ 12 protected line=48 name=FarmDepreciationSubtraction
field 14 67 $ 12 protected line=49 name=FarmDepreciationAddition
text 15 2 "   Total line 18 adjustments"
field 15 54 $ 12 protected line=50 name=FarmTotalSubtraction
field 15 67 $ 12 protected line=51 name=FarmTotalAddition
text 16 2 "19 Unemployment compensation"
field 16 41 $ 12 line=52 name=Unemployment
field 16 54 $ 12 protected line=53 name=UnemploymentSubtraction
text 17 2 "20a Total social security benefits"
field 17 41 $ 12 line=54
text 18 2 "20b Taxable amount"
field 18 41 $ 12 line=55 name=SocialSecurity
field 18 54 $ 12 protected line=56 name=SocialSecuritySubtraction

page 3
text 2 2 title "Section A  Income (continued)"
text 2 44 "A Federal"
text 2 54 "B Subtractions"
text 2 69 "C Additions"
text 3 2 "21 Other income"
field 3 41 $ 12 line=57 name=OtherIncome
text 4 2 "   a California lottery winnings"
field 4 54 $ 12 line=58 name=Lottery
text 5 2 "   b Disaster loss deduction FTB 3805V"
field 5 54 $ 12 line=59 name=DisasterLoss
text 6 2 "   c Federal NOL (Form 1040 line 21)"
field 6 67 $ 12 line=60 name=FederalNol
text 7 2 "   d NOL deduction from FTB 3805V"
field 7 54 $ 12 line=61 name=NolDeduction
text 8 2 "   e NOL from FTB 3805Z/3806/3807/3809"
field 8 54 $ 12 line=62 name=EnterpriseZoneNol
text 9 2 "   f Other (describe below)"
field 9 54 $ 12 line=63 name=OtherSubtraction
field 9 67 $ 12 line=64 name=OtherAddition
text 10 2 "     Description"
field 10 22 A 16 line=65
field 11 22 A 16 line=66
text 13 2 "22 Total: add lines 7 through 21"
field 13 41 $ 12 protected line=67 name=IncomeTotalA
field 13 54 $ 12 protected line=68 name=IncomeTotalB
field 13 67 $ 12 protected line=69 name=IncomeTotalC

page 4
text 2 2 title "Section B  Adjustments to income"
text 2 44 "A Federal"
text 2 54 "B Subtractions"
text 2 69 "C Additions"
text 3 2 "23a Your IRA deduction"
field 3 41 $ 12 line=70 name=IraDeduction
field 3 54 $ 12 line=71 name=IraDeductionSubtraction
field 3 67 $ 12 line=72 name=IraDeductionAddition
text 4 2 "23b Spouse's IRA deduction"
field 4 41 $ 12 line=73 name=SpouseIraDeduction
field 4 54 $ 12 line=74 name=SpouseIraSubtraction
field 4 67 $ 12 line=75 name=SpouseIraAddition
text 5 2 "24 Moving expenses"
field 5 41 $ 12 line=76 name=MovingExpenses
field 5 54 $ 12 line=77 name=MovingSubtraction
text 6 2 "25 One-half of self-employment tax"
field 6 41 $ 12 line=78 name=SelfEmploymentTax
text 7 2 "26 Self-employed health insurance"
field 7 41 $ 12 line=79 name=HealthInsurance
field 7 54 $ 12 line=80 name=HealthInsuranceSubtraction
field 7 67 $ 12 line=81 name=HealthInsuranceAddition
text 8 2 "27 Keogh retirement plan and SEP"
field 8 41 $ 12 line=82 name=Keogh
field 8 54 $ 12 line=83 name=KeoghSubtraction
field 8 67 $ 12 line=84 name=KeoghAddition
text 9 2 "28 Penalty on early withdrawal"
field 9 41 $ 12 line=85 name=EarlyWithdrawalPenalty
text 10 2 "29 Alimony paid. Recipient's SSN"
field 10 36 A 11 string="SSN" line=86 name=AlimonyRecipientSsn
text 11 2 "   Recipient's last name"
field 11 27 A 21 line=87 name=AlimonyRecipientName
text 12 2 "   Amount of alimony paid"
field 12 41 $ 12 line=88 name=AlimonyPaid
text 14 2 "30 Total: add lines 23a through 29"
field 14 41 $ 12 protected line=89 name=AdjustmentsTotalA
field 14 54 $ 12 protected line=90 name=AdjustmentsTotalB
field 14 67 $ 12 protected line=91 name=AdjustmentsTotalC
text 16 2 "31 Line 22 less line 30"
field 16 41 $ 12 protected line=92 name=ResultA
field 16 54 $ 12 protected line=93 name=ResultB
field 16 67 $ 12 protected line=94 name=ResultC
text 17 2 "   Column B to Form 540 line 14 and column C to Form 540 line 16"

page 5
text 2 2 title "Part II  Adjustments to federal itemized deductions"
text 4 2 "32 Federal itemized deductions, Schedule A, before the limit"
field 4 67 $ 12 line=95 name=FederalItemized
text 5 2 "33 State and local income taxes included on line 32"
field 5 67 $ 12 line=96 name=StateIncomeTaxes
text 6 2 "34 Line 32 less line 33"
field 6 67 $ 12 protected line=97 name=ItemizedLessTaxes
text 7 2 "35 Other adjustments (F6 for a statement)"
field 7 67 $ 12 support=28 string="35" line=98 name=OtherAdjustments
field 8 26 A 41 protected line=99 name=OtherAdjustmentsText
text 9 2 "36 Total itemized deductions: line 34 plus line 35"
field 9 67 $ 12 protected line=100 name=TotalItemized
text 10 2 "37 Itemized deductions allowed (F6: limitation worksheet)"
field 10 67 $ 12 support=29 string="37" line=101 name=ItemizedAllowed
text 12 2 "If your federal adjusted gross income is above $107,464 ($161,196 head of"
text 13 2 "household, $214,929 married filing jointly or qualifying widow(er)), the"
text 14 2 "limitation worksheet limits line 37. Amounts on line 32 it leaves alone:"
text 15 4 "Medical and dental expenses"
field 15 67 $ 12 line=102 name=ExcludedMedical
text 16 4 "Investment interest, casualty or theft and gambling losses"
field 16 67 $ 12 line=103 name=ExcludedLosses
text 18 2 "Line 37 goes to Form 540 line 18 when it is more than the standard deduction."
