# Schedule CA (540NR): the California adjustments of a nonresident or part-year resident. Each
# income and adjustment row has the federal amount (column A), the California subtraction (B)
# and addition (C), their total under California law (D = A - B + C) and the amount from
# California sources (E). Column B and C of the adjusted gross income become Form 540NR's
# subtractions and additions, column E its California-source income, from which the
# California ratio follows; Part II gives the itemized deductions.
# Fixed binding (layout=fixed): the computation names its lines.
form 15 name=f15 size=878 layout=fixed

page 1
text 2 2 title "Part I  Income: federal lines 7 to 14"
text 3 25 "A Federal"
text 3 36 "B Subtract"
text 3 47 "C Add"
text 3 58 "D CA law"
text 3 69 "E CA source"
text 5 2 " 7 Wages, salaries"
field 5 25 $ 10 line=0 name=WagesA
field 5 36 $ 10 line=1 name=WagesB
field 5 47 $ 10 line=2 name=WagesC
field 5 58 $ 10 protected line=3 name=WagesD
field 5 69 $ 10 line=4 name=WagesE
text 6 2 " 8 Taxable interest"
field 6 25 $ 10 line=5 name=InterestA
field 6 36 $ 10 line=6 name=InterestB
field 6 47 $ 10 line=7 name=InterestC
field 6 58 $ 10 protected line=8 name=InterestD
field 6 69 $ 10 line=9 name=InterestE
text 7 2 " 9 Dividends"
field 7 25 $ 10 line=10 name=DividendsA
field 7 36 $ 10 line=11 name=DividendsB
field 7 47 $ 10 line=12 name=DividendsC
field 7 58 $ 10 protected line=13 name=DividendsD
field 7 69 $ 10 line=14 name=DividendsE
text 8 2 "10 State tax refunds"
field 8 25 $ 10 line=15 name=RefundsA
field 8 36 $ 10 protected line=16 name=RefundsB
field 8 58 $ 10 protected line=17 name=RefundsD
field 8 69 $ 10 line=18 name=RefundsE
text 9 2 "11 Alimony received"
field 9 25 $ 10 line=19 name=AlimonyA
field 9 47 $ 10 line=20 name=AlimonyC
field 9 58 $ 10 protected line=21 name=AlimonyD
field 9 69 $ 10 line=22 name=AlimonyE
text 10 2 "12 Business income"
field 10 25 $ 10 line=23 name=BusinessA
field 10 36 $ 10 protected line=24 name=BusinessB
field 10 47 $ 10 protected line=25 name=BusinessC
field 10 58 $ 10 protected line=26 name=BusinessD
field 10 69 $ 10 line=27 name=BusinessE
text 11 2 "   Other adjustments"
field 11 36 $ 10 line=28 name=BusinessOtherB
field 11 47 $ 10 line=29 name=BusinessOtherC
text 12 2 "   Depreciation (F6)"
field 12 36 $ 10 protected line=30 name=BusinessDepreciationB
field 12 47 $ 10 protected line=31 name=BusinessDepreciationC
field 12 23 Y 1 support=12 line=32 name=BusinessWorksheets
text 14 2 "13 Capital gain"
field 14 25 $ 10 line=33 name=GainA
field 14 36 $ 10 line=34 name=GainB
field 14 47 $ 10 line=35 name=GainC
field 14 58 $ 10 protected line=36 name=GainD
field 14 69 $ 10 line=37 name=GainE
text 15 2 "   Adjustment sch."
field 15 24 Y 1 support=16 line=38 name=GainSchedule
text 15 27 "(Y/N; F6 opens it: it fills columns B and C)"
text 17 2 "14 Other gains"
field 17 25 $ 10 line=39 name=OtherGainsA
field 17 36 $ 10 line=40 name=OtherGainsB
field 17 47 $ 10 line=41 name=OtherGainsC
field 17 58 $ 10 protected line=42 name=OtherGainsD
field 17 69 $ 10 line=43 name=OtherGainsE
text 18 2 "   Schedule D-1"
field 18 24 Y 1 support=17 line=44 name=ScheduleD1
text 18 27 "(Y/N; F6 opens it: it fills columns B and C)"
text 20 2 "Business and rents depreciation: F6 on the Y/N answer opens the worksheets."
text 21 2 "Column D is A less B plus C. Column E: the amounts from California sources."

page 2
text 2 2 title "Part I  Income: federal lines 15 to 22"
text 3 25 "A Federal"
text 3 36 "B Subtract"
text 3 47 "C Add"
text 3 58 "D CA law"
text 3 69 "E CA source"
text 5 2 "15 IRA distributions"
field 5 25 $ 10 line=45 name=IraA
field 5 36 $ 10 line=46 name=IraB
field 5 47 $ 10 line=47 name=IraC
field 5 58 $ 10 protected line=48 name=IraD
field 5 69 $ 10 line=49 name=IraE
text 6 2 "16 Pensions, annuities"
field 6 25 $ 10 line=50 name=PensionsA
field 6 36 $ 10 line=51 name=PensionsB
field 6 47 $ 10 line=52 name=PensionsC
field 6 58 $ 10 protected line=53 name=PensionsD
field 6 69 $ 10 line=54 name=PensionsE
text 7 2 "17 Rents, royalties"
field 7 25 $ 10 line=55 name=RentsA
field 7 36 $ 10 protected line=56 name=RentsB
field 7 47 $ 10 protected line=57 name=RentsC
field 7 58 $ 10 protected line=58 name=RentsD
field 7 69 $ 10 line=59 name=RentsE
text 8 2 "   Other adjustments"
field 8 36 $ 10 line=60 name=RentsOtherB
field 8 47 $ 10 line=61 name=RentsOtherC
text 9 2 "   Depreciation (F6)"
field 9 36 $ 10 protected line=62 name=RentsDepreciationB
field 9 47 $ 10 protected line=63 name=RentsDepreciationC
field 9 23 Y 1 support=12 line=64 name=RentsWorksheets
text 10 2 "18 Farm income"
field 10 25 $ 10 line=65 name=FarmA
field 10 36 $ 10 protected line=66 name=FarmB
field 10 47 $ 10 protected line=67 name=FarmC
field 10 58 $ 10 protected line=68 name=FarmD
field 10 69 $ 10 line=69 name=FarmE
text 11 2 "   Other adjustments"
field 11 36 $ 10 line=70 name=FarmOtherB
field 11 47 $ 10 line=71 name=FarmOtherC
text 12 2 "   Depreciation"
field 12 36 $ 10 protected line=72 name=FarmDepreciationB
field 12 47 $ 10 protected line=73 name=FarmDepreciationC
text 13 2 "19 Unemployment comp."
field 13 25 $ 10 line=74 name=UnemploymentA
field 13 36 $ 10 protected line=75 name=UnemploymentB
field 13 58 $ 10 protected line=76 name=UnemploymentD
field 13 69 $ 10 line=77 name=UnemploymentE
text 14 2 "20 Social security"
field 14 25 $ 10 line=78 name=SocialSecurityA
field 14 36 $ 10 protected line=79 name=SocialSecurityB
field 14 58 $ 10 protected line=80 name=SocialSecurityD
field 14 69 $ 10 line=81 name=SocialSecurityE
text 15 2 "21 Other income"
field 15 25 $ 10 line=82 name=OtherIncomeA
field 15 36 $ 10 line=83 name=OtherIncomeB
field 15 58 $ 10 protected line=84 name=OtherIncomeD
field 15 69 $ 10 line=85 name=OtherIncomeE
text 16 2 "   a Disaster loss (B)"
field 16 36 $ 10 line=86 name=DisasterLossB
field 16 47 $ 10 line=87 name=FederalNolC
field 16 58 $ 10 protected line=88 name=DisasterLossD
field 16 69 $ 10 line=89 name=DisasterLossE
text 17 2 "     federal NOL (C)"
text 18 2 "   b NOL, FTB 3805V"
field 18 36 $ 10 line=90 name=NolDeductionB
field 18 58 $ 10 protected line=91 name=NolDeductionD
field 18 69 $ 10 line=92 name=NolDeductionE
text 19 2 "   c NOL, other FTB"
field 19 36 $ 10 line=93 name=OtherNolB
field 19 58 $ 10 protected line=94 name=OtherNolD
field 19 69 $ 10 line=95 name=OtherNolE
text 20 2 "   d"
field 20 7 A 16 line=96 name=OtherDescription
field 20 36 $ 10 line=97 name=OtherB
field 20 47 $ 10 line=98 name=OtherC
field 20 58 $ 10 protected line=99 name=OtherD
field 20 69 $ 10 line=100 name=OtherE
text 22 2 "22 Total income"
field 22 25 $ 10 protected line=101 name=TotalIncomeA
field 22 36 $ 10 protected line=102 name=TotalIncomeB
field 22 47 $ 10 protected line=103 name=TotalIncomeC
field 22 58 $ 10 protected line=104 name=TotalIncomeD
field 22 69 $ 10 protected line=105 name=TotalIncomeE

page 3
text 2 2 title "Part I  Adjustments to income: federal lines 23 to 31"
text 3 25 "A Federal"
text 3 36 "B Subtract"
text 3 47 "C Add"
text 3 58 "D CA law"
text 3 69 "E CA source"
text 5 2 "23a Your IRA"
field 5 25 $ 10 line=106 name=YourIraA
field 5 36 $ 10 line=107 name=YourIraB
field 5 47 $ 10 line=108 name=YourIraC
field 5 58 $ 10 protected line=109 name=YourIraD
field 5 69 $ 10 line=110 name=YourIraE
text 6 2 "23b Spouse's IRA"
field 6 25 $ 10 line=111 name=SpouseIraA
field 6 36 $ 10 line=112 name=SpouseIraB
field 6 47 $ 10 line=113 name=SpouseIraC
field 6 58 $ 10 protected line=114 name=SpouseIraD
field 6 69 $ 10 line=115 name=SpouseIraE
text 7 2 "24 Moving expenses"
field 7 25 $ 10 line=116 name=MovingA
field 7 36 $ 10 line=117 name=MovingB
field 7 58 $ 10 protected line=118 name=MovingD
field 7 69 $ 10 line=119 name=MovingE
text 8 2 "25 One-half SE tax"
field 8 25 $ 10 line=120 name=SeTaxA
field 8 58 $ 10 protected line=121 name=SeTaxD
field 8 69 $ 10 line=122 name=SeTaxE
text 9 2 "26 SE health insurance"
field 9 25 $ 10 line=123 name=HealthInsuranceA
field 9 36 $ 10 line=124 name=HealthInsuranceB
field 9 47 $ 10 line=125 name=HealthInsuranceC
field 9 58 $ 10 protected line=126 name=HealthInsuranceD
field 9 69 $ 10 line=127 name=HealthInsuranceE
text 10 2 "27 Keogh and SEP plans"
field 10 25 $ 10 line=128 name=KeoghA
field 10 36 $ 10 line=129 name=KeoghB
field 10 47 $ 10 line=130 name=KeoghC
field 10 58 $ 10 protected line=131 name=KeoghD
field 10 69 $ 10 line=132 name=KeoghE
text 11 2 "28 Early withdrawal"
field 11 25 $ 10 line=133 name=EarlyWithdrawalA
field 11 58 $ 10 protected line=134 name=EarlyWithdrawalD
field 11 69 $ 10 line=135 name=EarlyWithdrawalE
text 12 2 "29 Alimony paid"
field 12 25 $ 10 line=136 name=AlimonyPaidA
field 12 58 $ 10 protected line=137 name=AlimonyPaidD
field 12 69 $ 10 line=138 name=AlimonyPaidE
text 13 2 "   Recipient's SSN"
field 13 25 A 11 string="SSN" line=139 name=RecipientSsn
text 13 38 "Last name"
field 13 48 A 20 line=140 name=RecipientName
text 15 2 "30 Total adjustments"
field 15 25 $ 10 protected line=141 name=TotalAdjustmentsA
field 15 36 $ 10 protected line=142 name=TotalAdjustmentsB
field 15 47 $ 10 protected line=143 name=TotalAdjustmentsC
field 15 58 $ 10 protected line=144 name=TotalAdjustmentsD
field 15 69 $ 10 protected line=145 name=TotalAdjustmentsE
text 17 2 "31 Adjusted gross inc."
field 17 25 $ 10 protected line=146 name=AgiA
field 17 36 $ 10 protected line=147 name=AgiB
field 17 47 $ 10 protected line=148 name=AgiC
field 17 58 $ 10 protected line=149 name=AgiD
field 17 69 $ 10 protected line=150 name=AgiE
text 19 2 "Line 31: column B goes to Form 540NR line 14, column C to line 16, column E"
text 20 2 "(the adjusted gross income from California sources) to line 20. Line 20"
text 21 2 "divided by line 17 is the California ratio of line 25."

page 4
text 2 2 title "Part II  Adjustments to federal itemized deductions"
text 4 2 "32 Federal itemized deductions (Schedule A, line 26) ......."
field 4 64 $ 12 line=151 name=FederalItemized
text 5 2 "33 State and local income taxes (Schedule A, line 5) ......."
field 5 64 $ 12 line=152 name=StateIncomeTaxes
text 6 2 "34 Line 32 less line 33 ...................................."
field 6 64 $ 12 protected line=153 name=ItemizedLessTaxes
text 7 2 "35 Other adjustments (F6 for a statement) .................."
field 7 64 $ 12 support=28 string="35" line=154 name=OtherItemizedAdjustments
text 8 2 "   Describe:"
field 8 15 A 41 line=155 name=OtherItemizedDescription
text 9 2 "36 Total itemized deductions: line 34 plus line 35 ........."
field 9 64 $ 12 protected line=156 name=TotalItemized
text 11 2 "37 Itemized deductions allowed (F6: limitation worksheet) "
text 11 61 "C"
field 11 64 $ 12 support=29 string="37" line=157 name=ItemizedAllowed
text 12 2 "   To Form 540NR line 18 when larger than the standard deduction."
text 14 2 "Included in line 36 and not reduced by the limitation:"
text 15 2 "   Medical and dental expenses ............................."
field 15 64 $ 12 line=158 name=ExcludedMedical
text 16 2 "   Investment interest, casualty, theft and gambling losses "
field 16 64 $ 12 line=159 name=ExcludedLosses
text 18 2 "The limitation worksheet is attached when the federal adjusted gross income"
text 19 2 "is more than $107,464 (single, married filing separately), $161,196 (head"
text 20 2 "of household) or $214,929 (married filing jointly, qualifying widow(er))."
