# Form 540, California Resident Income Tax Return, laid out after the paper form. Its lines are
# laid out over the main-form record in this order (layout=fixed; bytes= leaves a spare byte),
# and the other main forms put the lines they share with it in the same places, so changing a
# line's order, type or width moves theirs. Amounts stand in the column from 65; a "C" three
# columns left of a computed line marks a value the user may override with F9.

form 1 name=form540 size=1136 layout=fixed

page 1
text 2 2 title "Your name and address"
text 3 2 "First name, initial"
field 3 22 A 20 line=0 name=FirstName
text 3 44 "Last name"
field 3 55 A 20 line=1 name=LastName
text 4 2 "Social security no."
field 4 22 A 11 string="SSN" line=2 name=Ssn
text 4 44 "Occupation"
field 4 55 A 20 line=3 name=Occupation
text 5 2 "Daytime telephone"
field 5 22 A 12 string="PH" line=4 name=Telephone
text 5 44 "Birth date"
field 5 55 A 8 string="MDY" line=5 name=BirthDate
text 6 2 title "Spouse"
text 7 2 "First name, initial"
field 7 22 A 20 line=6 name=SpouseFirstName
text 7 44 "Last name"
field 7 55 A 20 line=7 name=SpouseLastName
text 8 2 "Social security no."
field 8 22 A 11 string="SSN" line=8 name=SpouseSsn
text 8 44 "Occupation"
field 8 55 A 20 line=9 name=SpouseOccupation
text 9 2 "Daytime telephone"
field 9 22 A 12 string="PH" line=10 name=SpouseTelephone
text 9 44 "Birth date"
field 9 55 A 8 string="MDY" line=11 name=SpouseBirthDate
text 10 2 title "Address"
text 11 2 "Home address"
field 11 22 A 35 line=12 name=Address
text 12 2 "City, town or P.O."
field 12 22 A 25 line=13 name=City
text 12 49 "State"
field 12 55 A 2 string="ST" line=14 name=State
text 12 59 "ZIP code"
field 12 68 A 10 line=15 name=Zip
text 13 2 "Mark X if you filed no federal return for 1994"
field 13 60 B 1 string="X" line=16 name=NoFederalReturnBox
text 14 2 "Mark X if your name has changed since your last return"
field 14 60 B 1 string="X" line=17 name=NameChangedBox
text 15 2 "Client information on file (Y/N; F6 opens it)"
field 15 60 Y 1 support=30 line=18 name=ClientInformation
text 16 2 title "Filing status"
text 17 2 "Enter the number of your filing status (1 to 5)"
field 17 60 B 1 string="1-5" line=19 name=FilingStatus
text 18 4 "1 Single      2 Married filing joint return (even if only one had income)"
text 19 4 "3 Married filing separate return. Spouse's full name"
field 19 60 A 15 line=20 name=SeparateSpouseName
text 20 4 "4 Head of household. Name of the qualifying person"
field 20 60 A 15 line=21 name=QualifyingPerson
text 21 4 "5 Qualifying widow(er) with dependent child. Year spouse died  19"
field 21 70 A 2 line=22 name=YearSpouseDied

page 2
text 2 2 title "Exemptions"
text 3 5 "Mark X:   You are 65 or older"
field 3 36 B 1 string="X" line=23 name=YourSeniorBox
text 3 40 "You are blind"
field 3 56 B 1 string="X" line=24 name=YourBlindBox
text 4 5 "        Spouse is 65 or older"
field 4 36 B 1 string="X" line=25 name=SpouseSeniorBox
text 4 39 "Spouse is blind"
field 4 56 B 1 string="X" line=26 name=SpouseBlindBox
text 5 2 " 6 Mark X if someone else can claim you as a dependent"
field 5 60 B 1 string="X" line=27 name=DependentBox
text 6 5 "Your earned income (for the standard deduction)"
field 6 65 $ 12 line=28 name=DependentEarnedIncome
text 7 2 " 7 Personal: 1 for filing status 1, 3 or 4; 2 for status 2 or 5"
field 7 75 I 2 protected line=29 name=PersonalCount
text 8 2 " 8 Blind: the number of blind boxes marked"
field 8 75 I 2 protected line=30 name=BlindCount
text 9 2 " 9 Senior: the number of 65 or older boxes marked"
field 9 75 I 2 protected line=31 name=SeniorCount
text 10 2 "10 Dependents (F6: dependents statement)"
field 10 75 I 2 support=25 string="10" line=32 name=DependentsCount
text 11 5 "Dependent's name"
field 11 25 A 20 line=33 name=FirstDependentName
text 11 48 "Relationship"
field 11 61 A 11 string="REL" line=34 name=FirstDependentRelationship
text 12 5 "Dependent's name"
field 12 25 A 20 line=35 name=SecondDependentName
text 12 48 "Relationship"
field 12 61 A 11 string="REL" line=36 name=SecondDependentRelationship
text 13 2 "11 Total exemptions. Add lines 7 through 10"
field 13 75 A 2 protected line=37 name=TotalExemptionsText bytes=4
text 14 2 title "Taxable income"
text 15 2 "12 State wages from your Form(s) W-2"
field 15 65 $ 12 support=28 string="12" line=38 name=StateWages
text 16 2 "13 Federal adjusted gross income"
field 16 65 $ 12 support=28 string="13" line=39 name=FederalAgi
text 17 2 "14 California adjustments - subtractions (Schedule CA)"
field 17 65 $ 12 support=14 string="14" line=40 name=Subtractions
text 18 2 "15 Line 13 less line 14"
field 18 65 $ 12 protected line=41 name=AgiLessSubtractions
text 19 2 "16 California adjustments - additions (Schedule CA)"
field 19 65 $ 12 support=14 string="16" line=42 name=Additions
text 20 2 "17 California adjusted gross income. Add lines 15 and 16"
field 20 65 $ 12 protected line=43 name=CaliforniaAgi
text 21 2 "18 Larger of your itemized or your standard deduction"
text 21 62 "C"
field 21 65 $ 12 line=44 name=Deduction
text 22 2 "19 Taxable income. Line 17 less line 18"
field 22 65 $ 12 protected line=45 name=TaxableIncome

page 3
text 2 2 title "Tax"
text 3 5 "Tax on line 19 from the tax table or the rate schedule"
field 3 65 $ 12 protected line=46 name=TaxOnIncome
text 4 5 "Tax from FTB 3800 (child's investment income)"
field 4 65 $ 12 support=9 string="20" line=47 name=Ftb3800Tax
text 5 5 "Tax from FTB 3803 (parents' election)"
field 5 65 $ 12 support=10 string="20" line=48 name=Ftb3803Tax
text 6 2 "20 Tax  Table"
field 6 17 B 1 protected string="X" line=49 name=TaxTableBox
text 6 21 "Schedule"
field 6 31 B 1 protected string="X" line=50 name=RateScheduleBox
text 6 35 "FTB 3800"
field 6 45 B 1 protected string="X" line=51 name=Ftb3800Box
text 6 49 "FTB 3803"
field 6 59 B 1 protected string="X" line=52 name=Ftb3803Box
field 6 65 Z 12 protected line=53 name=Tax
text 7 2 "21 Exemption credits  Counted"
field 7 33 B 1 protected string="X" line=54 name=CountedCreditsBox
text 7 36 "Worksheet"
field 7 47 B 1 protected string="X" line=55 name=PhaseOutBox
text 7 50 "Sched P"
field 7 59 B 1 protected string="X" line=56 name=SchedulePBox bytes=2
field 7 65 $ 12 support=31 string="21" line=57 name=ExemptionCredits
text 8 2 "22 Line 20 less line 21 (not less than zero)"
field 8 65 $ 12 protected line=58 name=TaxLessExemptionCredits
text 9 5 "Tax on lump-sum distributions (Schedule G-1)"
field 9 58 B 1 protected string="X" line=59 name=FirstAdditionalTaxBox bytes=2
field 9 65 $ 12 line=60 name=FirstAdditionalTax
text 10 5 "Tax on accumulation distributions (FTB 5870A)"
field 10 58 B 1 protected string="X" line=61 name=SecondAdditionalTaxBox bytes=2
field 10 65 $ 12 line=62 name=SecondAdditionalTax
text 11 2 "23 Add the two taxes above"
field 11 65 $ 12 protected line=63 name=AdditionalTaxes
text 12 2 "24 Add line 22 and line 23"
field 12 65 $ 12 protected line=64 name=TaxWithAdditionalTaxes
text 13 2 title "Credits"
text 14 2 "25 Amount from line 24"
field 14 65 $ 12 protected line=65 name=TaxWithAdditionalTaxesCopy
text 15 2 "26 Other state tax credit (Schedule S); to a credit line"
field 15 65 $ 12 support=22 string="26" line=66 name=ScheduleSCredit
text 16 2 "27 Credit code 194 (worksheet); goes on a credit line"
field 16 65 $ 12 support=8 string="27" line=67 name=Credit194
text 17 2 "28 Credit"
field 17 12 A 12 line=68 name=FirstCreditSlot bytes=14
text 17 27 "Code"
field 17 32 I 3 line=69 name=FirstCreditCode
field 17 65 $ 12 line=70 name=FirstCreditAmount
text 18 2 "29 Credit"
field 18 12 A 12 line=71 name=SecondCreditName bytes=14
text 18 27 "Code"
field 18 32 I 3 line=72 name=SecondCreditCode
field 18 65 $ 12 line=73 name=SecondCreditAmount
text 19 2 "30 Credit"
field 19 12 A 12 line=74 name=ThirdCreditName bytes=14
text 19 27 "Code"
field 19 32 I 3 line=75 name=ThirdCreditCode
field 19 65 $ 12 line=76 name=ThirdCreditAmount
text 20 2 "31 Credits from Schedule P"
field 20 65 $ 12 support=19 string="31" line=77 name=FurtherCredits
text 21 2 "32 Total credits. Add lines 28 through 31"
field 21 65 $ 12 protected line=78 name=TotalCredits
text 22 2 "33 Line 25 less line 32 (not less than zero)"
field 22 65 $ 12 protected line=79 name=TaxAfterCredits

page 4
text 2 2 title "Other taxes"
text 3 2 "35 Alternative minimum tax (Schedule P)"
field 3 65 $ 12 support=19 string="35" line=80 name=SchedulePTax
text 4 5 "Other tax from the instructions"
field 4 65 $ 12 support=28 string="36" line=81 name=OtherTax
text 5 5 "Tax on early distributions (worksheets)"
field 5 65 $ 12 support=11 string="36" line=82 name=EarlyDistributionTax
text 6 2 "36 Add the two taxes above"
field 6 65 $ 12 protected line=83 name=OtherTaxes
text 7 2 "37 Total tax. Add lines 33, 35 and 36"
field 7 65 Z 12 protected line=84 name=TotalTax
text 9 2 title "Payments"
text 10 2 "38 California income tax withheld (Forms W-2 and 1099)"
field 10 65 $ 12 support=28 string="38" line=85 name=Withholding
text 11 2 "39 1994 California estimated tax payments"
field 11 65 $ 12 support=26 string="39" line=86 name=EstimatedPayments
text 12 2 "41 Excess SDI (or VPDI) withheld"
field 12 65 $ 12 support=27 string="41" line=87 name=ExcessSdi
text 13 2 "42 Total payments. Add lines 38 through 41"
field 13 65 Z 12 protected line=88 name=TotalPayments
text 15 2 title "Overpaid tax or tax due"
text 16 2 "43 Overpaid tax. Line 42 less line 37"
field 16 65 $ 12 protected line=89 name=Overpaid
text 17 2 "44 Amount of line 43 to apply to your 1995 estimated tax"
field 17 65 $ 12 line=90 name=AppliedToEstimatedTax
text 18 2 "45 Overpaid tax available this year. Line 43 less line 44"
field 18 65 $ 12 protected line=91 name=Refund
text 19 2 "46 Amount you owe. Line 37 less line 42"
field 19 65 $ 12 protected line=92 name=AmountOwed

page 5
text 2 2 title "Contributions"
text 3 2 "47 California Seniors Special Fund ($130 joint, $65 other)"
text 3 62 "C"
field 3 65 $ 12 line=93 name=FirstContribution
text 4 2 "48 Alzheimer's Disease/Related Disorders Fund"
field 4 65 $ 12 line=94 name=AlzheimersFund
text 5 2 "49 California Fund for Senior Citizens"
field 5 65 $ 12 line=95 name=SeniorCitizensFund
text 6 2 "50 Rare and Endangered Species Preservation Program"
field 6 65 $ 12 line=96 name=EndangeredSpeciesFund
text 7 2 "51 State Children's Trust Fund"
field 7 65 $ 12 line=97 name=ChildrensTrustFund
text 8 2 "52 Child Health and Safety Fund"
field 8 65 $ 12 line=98 name=ChildHealthFund
text 9 2 "53 Vietnam Veterans Memorial Fund"
field 9 65 $ 12 line=99 name=VietnamVeteransFund
text 10 2 "54 Emergency Food Assistance Program Fund"
field 10 65 $ 12 line=100 name=EmergencyFoodFund
text 11 2 "55 California Breast Cancer Research Fund"
field 11 65 $ 12 line=101 name=BreastCancerFund
text 12 2 "56 California Firefighters' Memorial Fund"
field 12 65 $ 12 line=102 name=LastContribution
text 13 2 "57 Political party: name"
field 13 27 A 11 line=103 name=FirstFundName
field 13 65 $ 12 line=104 name=FirstFundAmount
text 14 2 "58 Political party: name"
field 14 27 A 11 line=105 name=SecondFundName
field 14 65 $ 12 line=106 name=SecondFundAmount
text 15 2 "59 Total contributions. Add lines 47 through 58"
field 15 65 $ 12 protected line=107 name=TotalContributions
text 16 2 "60 Refund after contributions"
field 16 65 Z 12 protected line=108 name=RefundAfterContributions
text 17 2 "61 Amount you owe after contributions"
field 17 65 Z 12 protected line=109 name=OwedAfterContributions
text 18 2 "62 Amount paid with this return"
field 18 65 $ 12 line=110 name=AmountPaid
text 19 2 "63 Penalty for underpaying estimated tax (Form 5805)"
field 19 58 B 1 protected string="X" line=111 name=PenaltyBox bytes=2
field 19 65 $ 12 support=13 string="63" line=112 name=Penalty
text 20 2 "64 Mark X if you do not need a tax booklet mailed next year"
field 20 65 B 1 string="X" line=113 name=FormsNotMailedBox

page 6
text 2 2 title "Worksheets kept with the return (Y/N; F6 opens them)"
text 3 2 "1995 estimated tax worksheet"
field 3 65 Y 1 support=5 line=114 name=EstimatedTaxWorksheet
text 4 2 "Filing and mailing worksheet"
field 4 65 Y 1 support=7 line=115 name=FilingWorksheet
text 5 2 "Notes worksheet"
field 5 65 Y 1 support=6 line=116 name=NotesWorksheet
text 7 2 title "Paid preparer"
text 8 2 "Fill the preparer lines from the configuration (Y/N)"
field 8 65 Y 1 line=117 name=UsePreparerConfiguration
text 9 2 "Preparer code letter"
field 9 65 B 1 line=118 name=PreparerCode
text 10 2 "Preparer's name"
field 10 25 A 30 line=119 name=FirstPreparerText
text 11 2 "Employer ident. no."
field 11 25 A 11 string="EID" line=120 name=PreparerEin
text 12 2 "Firm's name"
field 12 25 A 30 line=121 name=PreparerFirm
text 13 2 "Address"
field 13 25 A 30 line=122 name=PreparerAddress
text 14 2 "City"
field 14 25 A 20 line=123 name=PreparerCity
text 14 48 "State"
field 14 54 A 2 string="ST" line=124 name=PreparerState
text 14 58 "ZIP code"
field 14 67 A 10 line=125 name=PreparerZip
text 15 2 "Preparer's SSN"
field 15 25 A 11 string="SSN" line=126 name=PreparerSsn
text 16 2 "Telephone"
field 16 25 A 12 string="PH" line=127 name=LastPreparerText
