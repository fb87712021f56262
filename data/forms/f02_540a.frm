# Form 540A, the short California Resident Income Tax Return, laid out after the paper form. Its
# names, filing status, exemptions and everything from the tax on share their places with Form
# 540's lines (over=1, at=); its own lines follow Form 540's. Amounts stand in the column from
# 65; a "C" three columns left of a computed line marks a value the user may override with F9.

form 2 name=form540a over=1

page 1
text 2 2 title "Your name and address"
text 3 2 "First name, initial"
field 3 22 A 20 line=0 name=FirstName at=FirstName
text 3 44 "Last name"
field 3 55 A 20 line=1 name=LastName at=LastName
text 4 2 "Social security no."
field 4 22 A 11 string="SSN" line=2 name=Ssn at=Ssn
text 4 44 "Occupation"
field 4 55 A 20 line=3 at=Occupation
text 5 2 "Daytime telephone"
field 5 22 A 12 string="PH" line=4 at=Telephone
text 5 44 "Birth date"
field 5 55 A 8 string="MDY" line=5 at=BirthDate
text 6 2 title "Spouse"
text 7 2 "First name, initial"
field 7 22 A 20 line=6 name=SpouseFirstName at=SpouseFirstName
text 7 44 "Last name"
field 7 55 A 20 line=7 name=SpouseLastName at=SpouseLastName
text 8 2 "Social security no."
field 8 22 A 11 string="SSN" line=8 name=SpouseSsn at=SpouseSsn
text 8 44 "Occupation"
field 8 55 A 20 line=9 at=SpouseOccupation
text 9 2 "Daytime telephone"
field 9 22 A 12 string="PH" line=10 at=SpouseTelephone
text 9 44 "Birth date"
field 9 55 A 8 string="MDY" line=11 at=SpouseBirthDate
text 10 2 title "Address"
text 11 2 "Home address"
field 11 22 A 35 line=12 name=Address at=Address
text 12 2 "City, town or P.O."
field 12 22 A 25 line=13 name=City at=City
text 12 49 "State"
field 12 55 A 2 string="ST" line=14 name=State at=State
text 12 58 "ZIP code"
field 12 67 A 11 line=15 name=Zip at=Zip
text 13 2 "Mark X if your name has changed since your last return"
field 13 60 B 1 string="X" line=16 name=NameChangedBox at=NameChangedBox
text 14 2 "Client information on file (Y/N; F6 opens it)"
field 14 60 Y 1 support=30 line=17 name=ClientInformation at=ClientInformation
text 16 2 title "Filing status"
text 17 2 "Enter the number of your filing status (1 to 5)"
field 17 60 B 1 string="1-5" line=18 name=FilingStatus at=FilingStatus
text 18 4 "1 Single      2 Married filing joint return (even if only one had income)"
text 19 4 "3 Married filing separate return. Spouse's full name"
field 19 60 A 15 line=19 name=SeparateSpouseName at=SeparateSpouseName
text 20 4 "4 Head of household. Name of the qualifying person"
field 20 60 A 15 line=20 name=QualifyingPerson at=QualifyingPerson
text 21 4 "5 Qualifying widow(er) with dependent child. Year spouse died  19"
field 21 70 A 2 line=21 name=YearSpouseDied at=YearSpouseDied

page 2
text 2 2 title "Exemptions"
text 3 5 "Mark X:   You are 65 or older"
field 3 36 B 1 string="X" line=22 name=YourSeniorBox at=YourSeniorBox
text 3 40 "You are blind"
field 3 56 B 1 string="X" line=23 name=YourBlindBox at=YourBlindBox
text 4 5 "        Spouse is 65 or older"
field 4 36 B 1 string="X" line=24 name=SpouseSeniorBox at=SpouseSeniorBox
text 4 39 "Spouse is blind"
field 4 56 B 1 string="X" line=25 name=SpouseBlindBox at=SpouseBlindBox
text 5 2 " 6 Mark X if someone else can claim you as a dependent"
field 5 60 B 1 string="X" line=26 name=DependentBox at=DependentBox
text 6 5 "Your earned income (for the standard deduction)"
field 6 65 $ 12 line=27 name=DependentEarnedIncome at=DependentEarnedIncome
text 7 2 " 7 Personal: 1 for filing status 1, 3 or 4; 2 for status 2 or 5"
field 7 75 I 2 protected line=28 name=PersonalCount at=PersonalCount
text 8 2 " 8 Blind: the number of blind boxes marked"
field 8 75 I 2 protected line=29 name=BlindCount at=BlindCount
text 9 2 " 9 Senior: the number of 65 or older boxes marked"
field 9 75 I 2 protected line=30 name=SeniorCount at=SeniorCount
text 10 2 "10 Dependents (F6: dependents statement)"
field 10 75 I 2 support=25 string="10" line=31 name=DependentsCount at=DependentsCount
text 11 5 "Dependent's name"
field 11 25 A 20 line=32 name=FirstDependentName at=FirstDependentName
text 11 48 "Relationship"
field 11 61 A 11 string="REL" line=33 name=FirstDependentRelationship at=FirstDependentRelationship
text 12 5 "Dependent's name"
field 12 25 A 20 line=34 name=SecondDependentName at=SecondDependentName
text 12 48 "Relationship"
field 12 61 A 11 string="REL" line=35 name=SecondDependentRelationship at=SecondDependentRelationship
text 13 2 "11 Total exemptions. Add lines 7 through 10"
field 13 75 A 2 protected line=36 name=TotalExemptionsText at=TotalExemptionsText
text 14 2 title "Adjusted gross income"
text 15 2 "12 Federal adjusted gross income"
field 15 65 $ 12 support=28 string="12" line=37 name=FederalAgi
text 16 5 "a State income tax refund included in line 12"
field 16 65 $ 12 support=28 string="13a" line=38 name=FirstAdjustment
text 17 5 "b Unemployment compensation"
field 17 65 $ 12 support=28 string="13b" line=39
text 18 5 "c Social security and railroad retirement benefits"
field 18 65 $ 12 support=28 string="13c" line=40
text 19 5 "d California lottery winnings"
field 19 65 $ 12 support=28 string="13d" line=41
text 20 5 "e Interest on U.S. obligations"
field 20 65 $ 12 support=28 string="13e" line=42
text 21 5 "f Other California adjustments"
field 21 65 $ 12 support=28 string="13f" line=43 name=LastAdjustment
text 22 2 "13 Total adjustments. Add lines a through f"
field 22 65 $ 12 protected line=44 name=TotalAdjustments

page 3
text 2 2 title "Taxable income and tax"
text 3 2 "14 Adjusted gross income. Line 12 less line 13"
field 3 65 $ 12 protected line=45 name=Agi
text 4 5 "a Standard deduction"
text 4 62 "C"
field 4 65 $ 12 line=46 name=StandardDeduction
text 5 5 "b Itemized deductions (federal Schedule A)"
field 5 65 $ 12 support=28 string="15b" line=47 name=ItemizedDeductions
text 6 5 "c State and local income tax included in line b"
field 6 65 $ 12 line=48 name=ItemizedSubtracted
text 7 5 "d Line b less line c (not less than zero)"
field 7 65 $ 12 protected line=49 name=ItemizedRemaining
text 8 2 "15 Larger of line a and line d"
field 8 65 $ 12 protected line=50 name=Deduction
text 9 2 "16 Taxable income. Line 14 less line 15"
field 9 65 $ 12 protected line=51 name=TaxableIncome
text 10 2 "17 Tax on line 16 from the tax table or the rate schedule"
field 10 65 Z 12 protected line=52 name=Tax at=Tax
text 11 2 "18 Exemption credits (F6: minimum tax worksheet)"
field 11 65 $ 12 support=32 string="18" line=53 name=ExemptionCredits at=TotalCredits
text 12 2 "23 Total tax. Line 17 less line 18 (not less than zero)"
field 12 65 Z 12 protected line=54 name=TaxAfterCredits at=TotalTax
text 14 2 title "Payments"
text 15 2 "24 California income tax withheld (Forms W-2 and 1099)"
field 15 65 $ 12 support=28 string="24" line=55 name=Withholding at=Withholding
text 16 2 "25 1994 California estimated tax payments"
field 16 65 $ 12 support=26 string="25" line=56 name=EstimatedPayments at=EstimatedPayments
text 17 2 "27 Total payments. Add lines 24 and 25"
field 17 65 Z 12 protected line=57 name=TotalPayments at=TotalPayments
text 19 2 title "Overpaid tax or tax due"
text 20 2 "28 Overpaid tax. Line 27 less line 23"
field 20 65 $ 12 protected line=58 name=Overpaid at=Overpaid
text 21 2 "29 Amount of line 28 to apply to your 1995 estimated tax"
field 21 65 $ 12 line=59 name=AppliedToEstimatedTax at=AppliedToEstimatedTax
text 22 2 "30 Overpaid tax available this year. Line 28 less line 29"
field 22 65 $ 12 protected line=60 name=Refund at=Refund
text 23 2 "31 Amount you owe. Line 23 less line 27"
field 23 65 $ 12 protected line=61 name=AmountOwed at=AmountOwed

page 4
text 2 2 title "Contributions"
text 3 2 "47 California Seniors Special Fund ($130 joint, $65 other)"
text 3 62 "C"
field 3 65 $ 12 line=62 name=FirstContribution at=FirstContribution
text 4 2 "48 Alzheimer's Disease/Related Disorders Fund"
field 4 65 $ 12 line=63 at=AlzheimersFund
text 5 2 "49 California Fund for Senior Citizens"
field 5 65 $ 12 line=64 at=SeniorCitizensFund
text 6 2 "50 Rare and Endangered Species Preservation Program"
field 6 65 $ 12 line=65 at=EndangeredSpeciesFund
text 7 2 "51 State Children's Trust Fund"
field 7 65 $ 12 line=66 at=ChildrensTrustFund
text 8 2 "52 Child Health and Safety Fund"
field 8 65 $ 12 line=67 at=ChildHealthFund
text 9 2 "53 Vietnam Veterans Memorial Fund"
field 9 65 $ 12 line=68 at=VietnamVeteransFund
text 10 2 "54 Emergency Food Assistance Program Fund"
field 10 65 $ 12 line=69 at=EmergencyFoodFund
text 11 2 "55 California Breast Cancer Research Fund"
field 11 65 $ 12 line=70 at=BreastCancerFund
text 12 2 "56 California Firefighters' Memorial Fund"
field 12 65 $ 12 line=71 name=LastContribution at=LastContribution
text 13 2 "57 Political party: name"
field 13 27 A 11 line=72 name=FirstFundName at=FirstFundName
field 13 65 $ 12 line=73 name=FirstFundAmount at=FirstFundAmount
text 14 2 "58 Political party: name"
field 14 27 A 11 line=74 name=SecondFundName at=SecondFundName
field 14 65 $ 12 line=75 name=SecondFundAmount at=SecondFundAmount
text 15 2 "34 Total contributions. Add lines 47 through 58"
field 15 65 $ 12 protected line=76 name=TotalContributions at=TotalContributions
text 16 2 "35 Refund after contributions"
field 16 65 Z 12 protected line=77 name=RefundAfterContributions at=RefundAfterContributions
text 17 2 "36 Amount you owe after contributions"
field 17 65 Z 12 protected line=78 name=OwedAfterContributions at=OwedAfterContributions
text 18 2 "37 Penalty for underpaying estimated tax (Form 5805)"
field 18 58 B 1 protected string="X" line=79 name=PenaltyBox at=PenaltyBox
field 18 65 $ 12 support=13 string="37" line=80 name=Penalty at=Penalty

page 5
text 2 2 title "Worksheets kept with the return (Y/N; F6 opens them)"
text 3 2 "1995 estimated tax worksheet"
field 3 65 Y 1 support=5 line=81 name=EstimatedTaxWorksheet at=EstimatedTaxWorksheet
text 4 2 "Filing and mailing worksheet"
field 4 65 Y 1 support=7 line=82 name=FilingWorksheet at=FilingWorksheet
text 5 2 "Notes worksheet"
field 5 65 Y 1 support=6 line=83 name=NotesWorksheet at=NotesWorksheet
text 7 2 title "Paid preparer"
text 8 2 "Fill the preparer lines from the configuration (Y/N)"
field 8 65 Y 1 line=84 name=UsePreparerConfiguration at=UsePreparerConfiguration
text 9 2 "Preparer code letter"
field 9 65 B 1 line=85 name=PreparerCode at=PreparerCode
text 10 2 "Preparer's name"
field 10 25 A 30 line=86 name=FirstPreparerText at=FirstPreparerText
text 11 2 "Employer ident. no."
field 11 25 A 11 string="EID" line=87 at=PreparerEin
text 12 2 "Firm's name"
field 12 25 A 30 line=88 at=PreparerFirm
text 13 2 "Address"
field 13 25 A 30 line=89 at=PreparerAddress
text 14 2 "City"
field 14 25 A 20 line=90 at=PreparerCity
text 14 48 "State"
field 14 54 A 2 string="ST" line=91 at=PreparerState
text 14 58 "ZIP code"
field 14 67 A 10 line=92 at=PreparerZip
text 15 2 "Preparer's SSN"
field 15 25 A 11 string="SSN" line=93 at=PreparerSsn
text 16 2 "Telephone"
field 16 25 A 12 string="PH" line=94 name=LastPreparerText at=LastPreparerText
