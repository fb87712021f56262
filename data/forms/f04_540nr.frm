# Form 540NR: the return of nonresidents and part-year residents. It follows Form 540 line for
# line and prorates the tax and some credits by the California share of the income. Fixed
# binding: every line that Form 540 also has shares its place in the main-form record (at=).
form 4 name=form540nr over=1

page 1
text 2 3 title "Name, address and filing status"
text 4 3 "Your first name"
field 4 22 A 20 line=0 name=FirstName at=FirstName
text 4 45 "Last name"
field 4 56 A 20 line=1 name=LastName at=LastName
text 5 3 "Social sec. no."
field 5 22 A 11 string="SSN" line=2 name=Ssn at=Ssn
text 5 45 "Occupation"
field 5 56 A 20 line=3 at=Occupation
text 6 3 "Daytime telephone"
field 6 22 A 12 string="PH" line=4 at=Telephone
text 6 45 "Birth date"
field 6 56 A 8 string="MDY" line=5 at=BirthDate
text 8 3 "Spouse first name"
field 8 22 A 20 line=6 name=SpouseFirstName at=SpouseFirstName
text 8 45 "Last name"
field 8 56 A 20 line=7 name=SpouseLastName at=SpouseLastName
text 9 3 "Social sec. no."
field 9 22 A 11 string="SSN" line=8 name=SpouseSsn at=SpouseSsn
text 9 45 "Occupation"
field 9 56 A 20 line=9 at=SpouseOccupation
text 10 3 "Daytime telephone"
field 10 22 A 12 string="PH" line=10 at=SpouseTelephone
text 10 45 "Birth date"
field 10 56 A 8 string="MDY" line=11 at=SpouseBirthDate
text 12 3 "Street address"
field 12 22 A 35 line=12 name=Address at=Address
text 13 3 "City"
field 13 22 A 25 line=13 name=City at=City
text 13 50 "State"
field 13 56 A 2 string="ST" line=14 name=State at=State
text 13 60 "ZIP"
field 13 64 A 11 line=15 name=Zip at=Zip
text 15 3 "Check if your name or address changed since 1993 (X) ...."
field 15 64 B 1 string="X" line=16 name=NameChangedBox at=NameChangedBox
text 16 3 "Client questions answered (Y/N; F6 opens them) .........."
field 16 64 Y 1 support=30 line=17 name=ClientInformation at=ClientInformation
text 17 3 "Filing status (1 to 5) .................................."
field 17 64 B 1 string="1-5" line=18 name=FilingStatus at=FilingStatus
text 18 6 "1 Single          2 Married filing joint return"
text 19 6 "3 Married filing separate return: spouse's name"
field 19 56 A 15 line=19 name=SeparateSpouseName at=SeparateSpouseName
text 20 6 "4 Head of household: name of qualifying person"
field 20 56 A 15 line=20 name=QualifyingPerson at=QualifyingPerson
text 21 6 "5 Qualifying widow(er): year your spouse died (19..)"
field 21 64 A 2 line=21 name=YearSpouseDied at=YearSpouseDied

page 2
text 2 3 title "Exemptions"
text 4 3 " 6  You are 65 or older (X) ............................."
field 4 64 B 1 string="X" line=22 name=YourSeniorBox at=YourSeniorBox
text 5 3 "    You are blind (X) ..................................."
field 5 64 B 1 string="X" line=23 name=YourBlindBox at=YourBlindBox
text 6 3 "    Your spouse is 65 or older (X) ......................"
field 6 64 B 1 string="X" line=24 name=SpouseSeniorBox at=SpouseSeniorBox
text 7 3 "    Your spouse is blind (X) ............................"
field 7 64 B 1 string="X" line=25 name=SpouseBlindBox at=SpouseBlindBox
text 8 3 "    Someone else can claim you as a dependent (X) ......."
field 8 64 B 1 string="X" line=26 name=DependentBox at=DependentBox
text 9 3 "    If so, your earned income ..........................."
field 9 64 $ 12 line=27 name=DependentEarnedIncome at=DependentEarnedIncome
text 11 3 " 7  Personal exemptions: 1, or 2 if filing status 2 or 5 .........."
field 11 74 I 2 protected line=28 name=PersonalCount at=PersonalCount
text 12 3 " 8  Blind exemptions .............................................."
field 12 74 I 2 protected line=29 name=BlindCount at=BlindCount
text 13 3 " 9  Senior exemptions ............................................."
field 13 74 I 2 protected line=30 name=SeniorCount at=SeniorCount
text 14 3 "10  Dependents (F6 for a statement of more than two) .............."
field 14 74 I 2 support=25 string="10" line=31 name=DependentsCount at=DependentsCount
text 16 3 "    Dependent's name"
text 16 33 "Relationship"
text 17 3 "    1"
field 17 9 A 20 line=32 name=FirstDependentName at=FirstDependentName
field 17 33 A 11 string="REL" line=33 name=FirstDependentRelationship at=FirstDependentRelationship
text 18 3 "    2"
field 18 9 A 20 line=34 name=SecondDependentName at=SecondDependentName
field 18 33 A 11 string="REL" line=35 name=SecondDependentRelationship at=SecondDependentRelationship
text 20 3 "11  Total exemptions: lines 7 to 10 .............................."
field 20 74 A 2 protected line=36 name=TotalExemptionsText at=TotalExemptionsText

page 3
text 2 3 title "Income and deductions"
text 4 3 "12  California wages, salaries and tips ................."
field 4 64 $ 12 support=28 string="12" line=37 name=StateWages at=StateWages
text 5 3 "13  Federal adjusted gross income (all sources) ........."
field 5 64 $ 12 support=28 string="13" line=38 name=FederalAgi at=FederalAgi
text 6 3 "14  California subtractions (F6 for Schedule CA) ........"
field 6 64 $ 12 support=15 string="14" line=39 name=Subtractions at=Subtractions
text 7 3 "15  Line 13 less line 14 ................................"
field 7 64 $ 12 protected line=40 name=AgiLessSubtractions at=AgiLessSubtractions
text 8 3 "16  California additions (F6 for Schedule CA) ..........."
field 8 64 $ 12 support=15 string="16" line=41 name=Additions at=Additions
text 9 3 "17  Adjusted gross income from all sources .............."
field 9 64 $ 12 protected line=42 name=CaliforniaAgi at=CaliforniaAgi
text 10 3 "18  Larger of itemized and standard deduction ..........."
text 10 61 "C"
field 10 64 $ 12 string="18" line=43 name=Deduction at=Deduction
text 11 3 "19  Taxable income from all sources ....................."
field 11 64 $ 12 protected line=44 name=TaxableIncome at=TaxableIncome
text 13 3 "20  California AGI (from Schedule CA (540NR)) ..........."
field 13 64 $ 12 protected line=45 name=CaliforniaSourceAgi

page 4
text 2 3 title "Tax"
text 3 3 "21  Tax on line 19 ......................................"
field 3 64 $ 12 protected line=46 name=TaxOnIncome at=TaxOnIncome
text 4 3 "    Tax from FTB 3800 (F6) .............................."
field 4 64 $ 12 support=9 line=47 name=Ftb3800Tax at=Ftb3800Tax
text 5 3 "    Tax from FTB 3803 (F6) .............................."
field 5 64 $ 12 support=10 line=48 name=Ftb3803Tax at=Ftb3803Tax
text 6 3 "    Tax table"
field 6 17 B 1 protected line=49 name=TaxTableBox at=TaxTableBox
text 6 20 "Rate schedule"
field 6 34 B 1 protected line=50 name=RateScheduleBox at=RateScheduleBox
text 6 37 "FTB 3800"
field 6 46 B 1 protected line=51 name=Ftb3800Box at=Ftb3800Box
text 6 49 "FTB 3803"
field 6 58 B 1 protected line=52 name=Ftb3803Box at=Ftb3803Box
text 7 3 "22  Tax on total taxable income ........................."
field 7 64 Z 12 protected line=53 name=Tax at=Tax
text 8 3 "    Credits counted"
field 8 23 B 1 protected line=54 name=CountedCreditsBox at=CountedCreditsBox
text 8 26 "Phase-out worksheet"
field 8 46 B 1 protected line=55 name=PhaseOutBox at=PhaseOutBox
text 8 49 "Schedule P"
field 8 60 B 1 protected line=56 name=SchedulePBox at=SchedulePBox
text 9 3 "23  Exemption credits (F6 for the screening worksheet) .."
field 9 64 $ 12 support=31 string="23" line=57 name=ExemptionCredits at=ExemptionCredits
text 10 3 "24  Line 22 less line 23 ................................"
field 10 64 $ 12 protected line=58 name=TaxLessExemptionCredits at=TaxLessExemptionCredits
text 11 3 "25  California ratio from Schedule CA (540NR), percent ......."
field 11 69 % 7 protected line=59 name=CaliforniaRatio
text 12 3 "26  California tax: line 24 times line 25 ..............."
text 12 61 "C"
field 12 64 $ 12 string="26" line=60 name=ProratedTax
text 13 3 "27  Additional tax"
field 13 22 B 1 protected line=61 name=AdditionalTaxBox at=FirstAdditionalTaxBox
text 13 25 "(tax on lump-sum distributions) ..."
field 13 64 $ 12 support=28 string="27" line=62 name=AdditionalTax at=FirstAdditionalTax
text 14 3 "28  Additional taxes ...................................."
field 14 64 $ 12 protected line=63 name=AdditionalTaxes at=AdditionalTaxes
text 15 3 "29  Line 26 plus line 28 ................................"
field 15 64 $ 12 protected line=64 name=TaxWithAdditionalTaxes at=TaxWithAdditionalTaxes
text 17 3 "30  Tax from line 29 ...................................."
field 17 64 $ 12 protected line=65 name=TaxWithAdditionalTaxesCopy at=TaxWithAdditionalTaxesCopy

page 5
text 2 3 title "Credits"
text 3 3 "31  Credit for joint custody head of household .........."
field 3 64 $ 12 support=28 string="31" line=66 name=FirstProratedCredit
text 4 3 "32  Credit for dependent parent ........................."
field 4 64 $ 12 support=28 string="32" line=67
text 5 3 "33  Credit for senior head of household ................."
field 5 64 $ 12 support=28 string="33" line=68 name=LastProratedCredit
field 6 3 A 13 protected line=69 name=ProratedCreditsText
text 6 20 "Lines 31 to 33 times line 25 ..........."
field 6 64 $ 12 protected line=70 name=ProratedCredits
text 7 3 "    Credit for taxes paid to another state (F6) ........."
field 7 64 $ 12 support=22 line=71 name=ScheduleSCredit at=ScheduleSCredit
text 8 3 "    Credit code 194 (F6 for its worksheet) .............."
field 8 64 $ 12 support=8 line=72 name=Credit194 at=Credit194
text 10 3 "    Other credits      Name            Code"
text 11 3 "35"
field 11 22 A 12 line=73 name=FirstCreditSlot at=FirstCreditSlot
field 11 38 I 3 line=74 at=FirstCreditCode
field 11 64 $ 12 line=75 at=FirstCreditAmount
text 12 3 "36"
field 12 22 A 12 line=76 at=SecondCreditName
field 12 38 I 3 line=77 at=SecondCreditCode
field 12 64 $ 12 line=78 at=SecondCreditAmount
text 13 3 "37"
field 13 22 A 12 line=79 at=ThirdCreditName
field 13 38 I 3 line=80 at=ThirdCreditCode
field 13 64 $ 12 line=81 at=ThirdCreditAmount
text 14 3 "38  Credits from Schedule P (540NR) (F6) ................"
field 14 64 $ 12 support=20 string="38" line=82 name=FurtherCredits at=FurtherCredits
text 16 3 "39  Total credits ......................................."
field 16 64 $ 12 protected line=83 name=TotalCredits at=TotalCredits
text 17 3 "40  Tax after credits: line 30 less line 39 ............."
field 17 64 $ 12 protected line=84 name=TaxAfterCredits at=TaxAfterCredits

page 6
text 2 3 title "Other taxes and payments"
text 3 3 "41  Alternative minimum tax (F6 for Schedule P) ........."
field 3 64 $ 12 support=20 string="41" line=85 name=SchedulePTax at=SchedulePTax
text 4 3 "42  Other taxes ........................................."
field 4 64 $ 12 support=28 string="42" line=86 name=OtherTax at=OtherTax
text 5 3 "    Tax on early distributions (F6 for the worksheet) ..."
field 5 64 $ 12 support=11 line=87 name=EarlyDistributionTax at=EarlyDistributionTax
text 6 3 "43  Line 42 plus the tax on early distributions ........."
field 6 64 $ 12 protected line=88 name=OtherTaxes at=OtherTaxes
text 7 3 "44  Total tax ..........................................."
field 7 64 Z 12 protected line=89 name=TotalTax at=TotalTax
text 9 3 "45  California income tax withheld ......................"
field 9 64 $ 12 support=28 string="45" line=90 name=Withholding at=Withholding
text 10 3 "46  1994 estimated tax payments (F6) ...................."
field 10 64 $ 12 support=26 string="46" line=91 name=EstimatedPayments at=EstimatedPayments
text 11 3 "47  Excess SDI (or VPDI) withheld (F6) .................."
field 11 64 $ 12 support=27 string="47" line=92 name=ExcessSdi at=ExcessSdi
text 12 3 "48  Total payments ......................................"
field 12 64 Z 12 protected line=93 name=TotalPayments at=TotalPayments
text 14 3 "49  Overpaid tax: line 48 less line 44 .................."
field 14 64 $ 12 protected line=94 name=Overpaid at=Overpaid
text 15 3 "50  Amount of line 49 applied to 1995 estimated tax ....."
field 15 64 $ 12 line=95 name=AppliedToEstimatedTax at=AppliedToEstimatedTax
text 16 3 "51  Overpaid tax to be refunded ........................."
field 16 64 $ 12 protected line=96 name=Refund at=Refund
text 17 3 "52  Amount you owe: line 44 less line 48 ................"
field 17 64 $ 12 protected line=97 name=AmountOwed at=AmountOwed

page 7
text 2 3 title "Contributions, refund and amount owed"
text 3 3 "53  California Seniors Special Fund ....................."
text 3 61 "C"
field 3 64 $ 12 line=98 name=FirstContribution at=FirstContribution
text 4 3 "54  Alzheimer's Disease/Related Disorders Fund .........."
field 4 64 $ 12 line=99 at=AlzheimersFund
text 5 3 "55  California Fund for Senior Citizens ................."
field 5 64 $ 12 line=100 at=SeniorCitizensFund
text 6 3 "56  Rare and Endangered Species Preservation ............"
field 6 64 $ 12 line=101 at=EndangeredSpeciesFund
text 7 3 "57  State Children's Trust Fund ........................."
field 7 64 $ 12 line=102 at=ChildrensTrustFund
text 8 3 "58  Vietnam Veterans Memorial Fund ......................"
field 8 64 $ 12 line=103 at=ChildHealthFund
text 9 3 "59  Emergency Food for Families Fund ...................."
field 9 64 $ 12 line=104 at=VietnamVeteransFund
text 10 3 "60  California Breast Cancer Research Fund .............."
field 10 64 $ 12 line=105 at=EmergencyFoodFund
text 11 3 "61  Child Health and Safety Fund ........................"
field 11 64 $ 12 line=106 at=BreastCancerFund
text 12 3 "62  Other contribution .................................."
field 12 64 $ 12 line=107 name=LastContribution at=LastContribution
text 13 3 "63  Fund"
field 13 12 A 11 line=108 name=FirstFundName at=FirstFundName
text 13 25 "(at most $25) ....................."
field 13 64 $ 12 line=109 name=FirstFundAmount at=FirstFundAmount
text 14 3 "64  Fund"
field 14 12 A 11 line=110 name=SecondFundName at=SecondFundName
text 14 25 "(at most $25) ....................."
field 14 64 $ 12 line=111 name=SecondFundAmount at=SecondFundAmount
text 15 3 "65  Total contributions ................................."
field 15 64 $ 12 protected line=112 name=TotalContributions at=TotalContributions
text 16 3 "66  Refund after contributions .........................."
field 16 64 Z 12 protected line=113 name=RefundAfterContributions at=RefundAfterContributions
text 17 3 "67  Amount you owe after contributions .................."
field 17 64 Z 12 protected line=114 name=OwedAfterContributions at=OwedAfterContributions
text 19 3 "    Amount paid with this return ........................"
field 19 64 $ 12 line=115 name=AmountPaid at=AmountPaid
text 20 3 "68  Penalty from Form 5805 (F6)"
field 20 36 B 1 protected line=116 name=PenaltyBox at=PenaltyBox
text 20 39 "....................."
field 20 64 $ 12 support=13 string="68" line=117 name=Penalty at=Penalty

page 8
text 2 3 title "Reminders and paid preparer"
text 4 3 "Check if you want no tax forms mailed next year (X) ....."
field 4 64 B 1 string="X" line=118 name=FormsNotMailedBox at=FormsNotMailedBox
text 5 3 "1995 estimated tax figured (Y/N; F6 for the worksheet) .."
field 5 64 Y 1 support=5 line=119 name=EstimatedTaxWorksheet at=EstimatedTaxWorksheet
text 6 3 "Filing reminders read (Y/N; F6 for the worksheet) ......."
field 6 64 Y 1 support=7 line=120 name=FilingWorksheet at=FilingWorksheet
text 7 3 "Notes kept with this return (Y/N; F6 for the notes) ....."
field 7 64 Y 1 support=6 line=121 name=NotesWorksheet at=NotesWorksheet
text 9 3 "Fill in the paid preparer from the configuration (Y/N) .."
field 9 64 Y 1 line=122 name=UsePreparerConfiguration at=UsePreparerConfiguration
text 10 3 "Preparer code ..........................................."
field 10 64 B 1 line=123 name=PreparerCode at=PreparerCode
text 12 3 "Preparer's name"
field 12 22 A 30 line=124 name=FirstPreparerText at=FirstPreparerText
text 13 3 "Employer ID no."
field 13 22 A 11 string="EID" line=125 at=PreparerEin
text 14 3 "Firm's name"
field 14 22 A 30 line=126 at=PreparerFirm
text 15 3 "Firm's address"
field 15 22 A 30 line=127 at=PreparerAddress
text 16 3 "City"
field 16 22 A 20 line=128 at=PreparerCity
text 16 45 "State"
field 16 51 A 2 string="ST" line=129 at=PreparerState
text 16 56 "ZIP"
field 16 60 A 10 line=130 at=PreparerZip
text 17 3 "Preparer's SSN"
field 17 22 A 11 string="SSN" line=131 at=PreparerSsn
text 18 3 "Telephone"
field 18 22 A 12 string="PH" line=132 name=LastPreparerText at=LastPreparerText
