# Schedule CA (540NR): the California adjustments of a nonresident or part-year resident. Part I
# asks where each spouse lived during the year. In Part II each income and adjustment row has
# the federal amount (column A), the California subtraction (B) and addition (C), their total
# under California law (D = A - B + C) and the amount from California sources (E), in that line
# order after the lines of the same row of Schedule CA (540). State tax refunds, unemployment
# and social security have no column D or E: column B takes all of column A. Sub-lines b and c
# of line 21 share columns D and E, d to f carry column E alone and line 22's column D takes
# them in. Moving expenses' columns D and E are the last lines of their page (End reaches them).
# Columns B and C of line 31 become Form 540NR's subtractions and additions, column E its
# California-source income, from which the California ratio follows; Part III gives the
# itemized deductions.
# Fixed binding (layout=fixed): the computation names its lines.
form 15 name=schedule_ca_nr size=878 layout=fixed

page 1
text 2 2 title "Part I  Residency information"
text 3 50 "Yourself"
text 3 64 "Spouse"
text 5 2 " 1 State of residence (domicile) in 1994"
field 5 53 A 2 string="ST" line=0 name=YourDomicile
field 5 67 A 2 string="ST" line=1 name=SpouseDomicile
text 6 2 " 2 Became a California resident on (date)"
field 6 50 A 8 string="MDY" line=2 name=YourArrival
field 6 64 A 8 string="MDY" line=3 name=SpouseArrival
text 7 2 "      State of prior residence"
field 7 53 A 2 string="ST" line=4 name=YourPriorState
field 7 67 A 2 string="ST" line=5 name=SpousePriorState
text 8 2 " 3 Became a nonresident on (date)"
field 8 50 A 8 string="MDY" line=6 name=YourDeparture
field 8 64 A 8 string="MDY" line=7 name=SpouseDeparture
text 9 2 "      New state of residence"
field 9 53 A 2 string="ST" line=8 name=YourNewState
field 9 67 A 2 string="ST" line=9 name=SpouseNewState
text 10 2 " 4 Nonresident of California all year (Y/N)"
field 10 53 Y 1 line=10 name=YourNonresident
field 10 67 Y 1 line=11 name=SpouseNonresident
text 11 2 " 5 Days spent in California"
field 11 52 I 3 line=12 name=YourDaysInCalifornia
field 11 66 I 3 line=13 name=SpouseDaysInCalifornia
text 12 2 " 6 Owned a home in California (Y/N)"
field 12 53 Y 1 line=14 name=YourCaliforniaHome
field 12 67 Y 1 line=15 name=SpouseCaliforniaHome
text 13 2 " 7 In the military, stationed in (state)"
field 13 53 A 2 string="ST" line=16 name=YourMilitaryState
field 13 67 A 2 string="ST" line=17 name=SpouseMilitaryState
text 14 2 " 8 Resident in an earlier year: from"
field 14 50 A 8 string="MDY" line=18 name=YourEarlierFrom
field 14 64 A 8 string="MDY" line=19 name=SpouseEarlierFrom
text 15 2 "                                   to"
field 15 50 A 8 string="MDY" line=20 name=YourEarlierTo
field 15 64 A 8 string="MDY" line=21 name=SpouseEarlierTo
text 16 2 " 9 Entered California on (date)"
field 16 50 A 8 string="MDY" line=22 name=YourEntry
field 16 64 A 8 string="MDY" line=23 name=SpouseEntry
text 17 2 "10 Left California on (date)"
field 17 50 A 8 string="MDY" line=24 name=YourExit
field 17 64 A 8 string="MDY" line=25 name=SpouseExit
text 19 2 "A part-year resident enters in column E of Part II the income of the months"
text 20 2 "as a resident and the income from California sources of the other months."

page 2
text 2 2 title "Part II  Income: federal lines 7 to 14"
text 3 25 "A Federal"
text 3 36 "B Subtract"
text 3 47 "C Add"
text 3 58 "D CA law"
text 3 69 "E CA source"
text 4 2 "Depreciation adjustment worksheets (F6)"
field 4 44 A 1 support=12 string="12" line=26 name=DepreciationWorksheets
text 5 2 " 7 Wages, salaries"
field 5 25 $ 10 line=27 name=WagesA
field 5 36 $ 10 line=28 name=WagesB
field 5 47 $ 10 line=29 name=WagesC
field 5 58 $ 10 protected line=30 name=WagesD
field 5 69 $ 10 line=31 name=WagesE
text 6 2 " 8 Taxable interest"
field 6 25 $ 10 line=32 name=InterestA
field 6 36 $ 10 line=33 name=InterestB
field 6 47 $ 10 line=34 name=InterestC
field 6 58 $ 10 protected line=35 name=InterestD
field 6 69 $ 10 line=36 name=InterestE
text 7 2 " 9 Dividends"
field 7 25 $ 10 line=37 name=DividendsA
field 7 36 $ 10 line=38 name=DividendsB
field 7 47 $ 10 line=39 name=DividendsC
field 7 58 $ 10 protected line=40 name=DividendsD
field 7 69 $ 10 line=41 name=DividendsE
text 8 2 "10 State tax refunds"
field 8 25 $ 10 line=42 name=RefundsA
field 8 36 $ 10 protected line=43 name=RefundsB
text 9 2 "11 Alimony received"
field 9 25 $ 10 line=44 name=AlimonyA
field 9 47 $ 10 line=45 name=AlimonyC
field 9 58 $ 10 protected line=46 name=AlimonyD
field 9 69 $ 10 line=47 name=AlimonyE
text 10 2 "12 Business income"
field 10 25 $ 10 line=48 name=BusinessA
text 11 2 "   Other adjustments"
field 11 36 $ 10 line=49 name=BusinessOtherB
field 11 47 $ 10 line=50 name=BusinessOtherC
text 12 2 "   Depreciation"
field 12 36 $ 10 protected line=51 name=BusinessDepreciationB
field 12 47 $ 10 protected line=52 name=BusinessDepreciationC
text 13 2 "   Total adjustments"
field 13 36 $ 10 protected line=53 name=BusinessB
field 13 47 $ 10 protected line=54 name=BusinessC
field 13 58 $ 10 protected line=55 name=BusinessD
field 13 69 $ 10 line=56 name=BusinessE
text 14 2 "13 Capital gain"
field 14 25 $ 10 line=57 name=GainA
field 14 36 $ 10 line=58 name=GainB
field 14 47 $ 10 line=59 name=GainC
field 14 58 $ 10 protected line=60 name=GainD
field 14 69 $ 10 line=61 name=GainE
text 15 2 "   Gain adjustment schedule (F6)"
field 15 44 A 1 support=16 string="13" line=62 name=GainSchedule
text 16 2 "14 Other gains"
field 16 25 $ 10 line=63 name=OtherGainsA
field 16 36 $ 10 line=64 name=OtherGainsB
field 16 47 $ 10 line=65 name=OtherGainsC
field 16 58 $ 10 protected line=66 name=OtherGainsD
field 16 69 $ 10 line=67 name=OtherGainsE
text 17 2 "   Schedule D-1, business property (F6)"
field 17 44 A 1 support=17 string="14" line=68 name=ScheduleD1
text 19 2 "Column D is A less B plus C. Column E: the amounts from California sources."
text 20 2 "F6 on a schedule's line opens it: it fills columns B and C of its row."

page 3
text 2 2 title "Part II  Income: federal lines 15 to 20"
text 3 25 "A Federal"
text 3 36 "B Subtract"
text 3 47 "C Add"
text 3 58 "D CA law"
text 3 69 "E CA source"
text 4 2 "Depreciation adjustment worksheets (F6)"
field 4 44 A 1 support=12 string="17" line=69 name=MoreDepreciationWorksheets
text 5 2 "15a IRA distributions"
field 5 25 $ 10 line=70 name=IraTotal
text 6 2 "15b Taxable amount"
field 6 25 $ 10 line=71 name=IraA
field 6 36 $ 10 line=72 name=IraB
field 6 47 $ 10 line=73 name=IraC
field 6 58 $ 10 protected line=74 name=IraD
field 6 69 $ 10 line=75 name=IraE
text 7 2 "16a Pensions/annuities"
field 7 25 $ 10 line=76 name=PensionsTotal
text 8 2 "16b Taxable amount"
field 8 25 $ 10 line=77 name=PensionsA
field 8 36 $ 10 line=78 name=PensionsB
field 8 47 $ 10 line=79 name=PensionsC
field 8 58 $ 10 protected line=80 name=PensionsD
field 8 69 $ 10 line=81 name=PensionsE
text 9 2 "17 Rents, royalties"
field 9 25 $ 10 line=82 name=RentsA
text 10 2 "   Other adjustments"
field 10 36 $ 10 line=83 name=RentsOtherB
field 10 47 $ 10 line=84 name=RentsOtherC
text 11 2 "   Depreciation"
field 11 36 $ 10 protected line=85 name=RentsDepreciationB
field 11 47 $ 10 protected line=86 name=RentsDepreciationC
text 12 2 "   Total adjustments"
field 12 36 $ 10 protected line=87 name=RentsB
field 12 47 $ 10 protected line=88 name=RentsC
field 12 58 $ 10 protected line=89 name=RentsD
field 12 69 $ 10 line=90 name=RentsE
text 13 2 "18 Farm income"
field 13 25 $ 10 line=91 name=FarmA
text 14 2 "   Other adjustments"
field 14 36 $ 10 line=92 name=FarmOtherB
field 14 47 $ 10 line=93 name=FarmOtherC
text 15 2 "   Depreciation"
field 15 36 $ 10 protected line=94 name=FarmDepreciationB
field 15 47 $ 10 protected line=95 name=FarmDepreciationC
text 16 2 "   Total adjustments"
field 16 36 $ 10 protected line=96 name=FarmB
field 16 47 $ 10 protected line=97 name=FarmC
field 16 58 $ 10 protected line=98 name=FarmD
field 16 69 $ 10 line=99 name=FarmE
text 17 2 "19 Unemployment comp."
field 17 25 $ 10 line=100 name=UnemploymentA
field 17 36 $ 10 protected line=101 name=UnemploymentB
text 18 2 "20a Social security"
field 18 25 $ 10 line=102 name=SocialSecurityTotal
text 19 2 "20b Taxable amount"
field 19 25 $ 10 line=103 name=SocialSecurityA
field 19 36 $ 10 protected line=104 name=SocialSecurityB
text 21 2 "California taxes no state tax refund, unemployment compensation or social"
text 22 2 "security benefit: column B of those lines is column A."

page 4
text 2 2 title "Part II  Income: federal lines 21 and 22"
text 3 25 "A Federal"
text 3 36 "B Subtract"
text 3 47 "C Add"
text 3 58 "D CA law"
text 3 69 "E CA source"
text 4 2 "21 Other income"
field 4 25 $ 10 line=105 name=OtherIncomeA
field 4 36 $ 10 line=106 name=LotteryB
field 4 58 $ 10 protected line=107 name=OtherIncomeD
field 4 69 $ 10 line=108 name=OtherIncomeE
text 5 2 "   a CA lottery (B)"
text 6 2 "   b Disaster loss (B)"
field 6 36 $ 10 line=109 name=DisasterLossB
text 7 2 "   c Federal NOL (C)"
field 7 47 $ 10 line=110 name=FederalNolC
field 7 58 $ 10 protected line=111 name=DisasterLossD
field 7 69 $ 10 line=112 name=DisasterLossE
text 8 2 "   d NOL, FTB 3805V"
field 8 36 $ 10 line=113 name=NolDeductionB
field 8 69 $ 10 line=114 name=NolDeductionE
text 9 2 "   e NOL, other FTB"
field 9 36 $ 10 line=115 name=OtherNolB
field 9 69 $ 10 line=116 name=OtherNolE
text 10 2 "   f Other"
field 10 36 $ 10 line=117 name=OtherB
field 10 47 $ 10 line=118 name=OtherC
field 10 69 $ 10 line=119 name=OtherE
text 11 2 "     Describe"
field 11 25 A 16 line=120 name=FirstOtherDescription
field 12 25 A 16 line=121 name=SecondOtherDescription
text 14 2 "22 Total income"
field 14 25 $ 10 protected line=122 name=TotalIncomeA
field 14 36 $ 10 protected line=123 name=TotalIncomeB
field 14 47 $ 10 protected line=124 name=TotalIncomeC
field 14 58 $ 10 protected line=125 name=TotalIncomeD
field 14 69 $ 10 protected line=126 name=TotalIncomeE
text 16 2 "Lines b and c share columns D and E; d to f have column E, their part from"
text 17 2 "California sources, and line 22's column D takes them in."

page 5
text 2 2 title "Part II  Adjustments to income: federal lines 23 to 31"
text 3 25 "A Federal"
text 3 36 "B Subtract"
text 3 47 "C Add"
text 3 58 "D CA law"
text 3 69 "E CA source"
text 4 2 "23a Your IRA"
field 4 25 $ 10 line=127 name=YourIraA
field 4 36 $ 10 line=128 name=YourIraB
field 4 47 $ 10 line=129 name=YourIraC
field 4 58 $ 10 protected line=130 name=YourIraD
field 4 69 $ 10 line=131 name=YourIraE
text 5 2 "23b Spouse's IRA"
field 5 25 $ 10 line=132 name=SpouseIraA
field 5 36 $ 10 line=133 name=SpouseIraB
field 5 47 $ 10 line=134 name=SpouseIraC
field 5 58 $ 10 protected line=135 name=SpouseIraD
field 5 69 $ 10 line=136 name=SpouseIraE
text 6 2 "24 Moving expenses"
field 6 25 $ 10 line=137 name=MovingA
field 6 36 $ 10 line=138 name=MovingB
text 7 2 "25 One-half SE tax"
field 7 25 $ 10 line=139 name=SeTaxA
field 7 58 $ 10 protected line=140 name=SeTaxD
field 7 69 $ 10 line=141 name=SeTaxE
text 8 2 "26 SE health insurance"
field 8 25 $ 10 line=142 name=HealthInsuranceA
field 8 36 $ 10 line=143 name=HealthInsuranceB
field 8 47 $ 10 line=144 name=HealthInsuranceC
field 8 58 $ 10 protected line=145 name=HealthInsuranceD
field 8 69 $ 10 line=146 name=HealthInsuranceE
text 9 2 "27 Keogh and SEP plans"
field 9 25 $ 10 line=147 name=KeoghA
field 9 36 $ 10 line=148 name=KeoghB
field 9 47 $ 10 line=149 name=KeoghC
field 9 58 $ 10 protected line=150 name=KeoghD
field 9 69 $ 10 line=151 name=KeoghE
text 10 2 "28 Early withdrawal"
field 10 25 $ 10 line=152 name=EarlyWithdrawalA
field 10 58 $ 10 protected line=153 name=EarlyWithdrawalD
field 10 69 $ 10 line=154 name=EarlyWithdrawalE
text 11 2 "29 Alimony paid"
field 11 25 $ 10 line=155 name=AlimonyPaidA
field 11 58 $ 10 protected line=156 name=AlimonyPaidD
field 11 69 $ 10 line=157 name=AlimonyPaidE
text 12 2 "   Recipient's SSN"
field 12 25 A 11 string="SSN" line=158 name=RecipientSsn
text 12 38 "Last name"
field 12 48 A 20 line=159 name=RecipientName
text 14 2 "30 Total adjustments"
field 14 25 $ 10 protected line=160 name=TotalAdjustmentsA
field 14 36 $ 10 protected line=161 name=TotalAdjustmentsB
field 14 47 $ 10 protected line=162 name=TotalAdjustmentsC
field 14 58 $ 10 protected line=163 name=TotalAdjustmentsD
field 14 69 $ 10 protected line=164 name=TotalAdjustmentsE
text 16 2 "31 Adjusted gross inc."
field 16 25 $ 10 protected line=165 name=AgiA
field 16 36 $ 10 protected line=166 name=AgiB
field 16 47 $ 10 protected line=167 name=AgiC
field 16 58 $ 10 protected line=168 name=AgiD
field 16 69 $ 10 protected line=169 name=AgiE
field 6 58 $ 10 protected line=170 name=MovingD
field 6 69 $ 10 line=171 name=MovingE
text 18 2 "Line 31: column B goes to Form 540NR line 14, column C to line 16, column E"
text 19 2 "(the adjusted gross income from California sources) to line 20. Line 20"
text 20 2 "divided by line 17 is the California ratio of line 25."

page 6
text 2 2 title "Part III  Adjustments to federal itemized deductions"
text 4 2 "32 Federal itemized deductions (Schedule A, line 26) ......."
field 4 64 $ 12 line=172 name=FederalItemized
text 5 2 "33 State and local income taxes (Schedule A, line 5) ......."
field 5 64 $ 12 line=173 name=StateIncomeTaxes
text 6 2 "34 Line 32 less line 33 ...................................."
field 6 64 $ 12 protected line=174 name=ItemizedLessTaxes
text 7 2 "35 Other adjustments (F6 for a statement) ..............."
field 7 64 $ 12 support=28 string="35" line=175 name=OtherItemizedAdjustments
text 8 2 "   Describe:"
field 8 15 A 38 line=176 name=OtherItemizedDescription
field 9 15 A 38 line=177 name=MoreItemizedDescription
text 10 2 "36 Total itemized deductions: line 34 plus line 35 ........."
field 10 64 $ 12 protected line=178 name=TotalItemized
text 12 2 "37 Itemized deductions allowed (F6: limitation worksheet)"
field 12 64 $ 12 support=29 string="37" line=179 name=ItemizedAllowed
text 13 2 "   To Form 540NR line 18 when larger than the standard deduction."
text 15 2 "Included in line 36 and not reduced by the limitation:"
text 16 2 "   Medical and dental expenses ............................."
field 16 64 $ 12 line=180 name=ExcludedMedical
text 17 2 "   Investment interest, casualty, theft and gambling losses "
field 17 64 $ 12 line=181 name=ExcludedLosses
text 19 2 "The limitation worksheet is attached when the federal adjusted gross income"
text 20 2 "is more than $107,464 (single, married filing separately), $161,196 (head"
text 21 2 "of household) or $214,929 (married filing jointly, qualifying widow(er))."
