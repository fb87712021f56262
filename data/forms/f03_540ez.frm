# Form 540EZ: the short resident return for wages and interest only. Page 1 asks whether the
# return may be filed on this form at all; the other pages follow the paper form. Fixed
# binding: the lines that Form 540 also has share its places in the main-form record (at=).
form 3 name=form540ez over=1

page 1
text 2 3 title "Can you file Form 540EZ?  Answer Y or N to every question."
text 4 3 " 1  Were you (and spouse) California residents all of 1994? ..."
field 4 70 Y 1 line=0 name=FirstEligibilityAnswer
text 5 3 " 2  Is your filing status single or married filing jointly? ..."
field 5 70 Y 1 line=1
text 6 3 " 3  Were you and your spouse under 65 and not blind in 1994? .."
field 6 70 Y 1 line=2
text 7 3 " 4  Are you claiming no dependents? ..........................."
field 7 70 Y 1 line=3
text 8 3 " 5  Was all your income wages, salaries, tips and interest? ..."
field 8 70 Y 1 line=4
text 9 3 " 6  Was your taxable interest income $400 or less? ............"
field 9 70 Y 1 line=5
text 10 3 " 7  Is your taxable income less than $50,000? ................."
field 10 70 Y 1 line=6
text 11 3 " 8  No adjustments to income and no credits but exemptions? ..."
field 11 70 Y 1 line=7
text 12 3 " 9  Was California tax withheld from wages all you paid? ......"
field 12 70 Y 1 line=8
text 14 3 "If every answer is Y you may file Form 540EZ; otherwise start a new"
text 15 3 "Form 540, 540A or 540NR from the main menu."
field 17 21 A 40 protected bright line=9 name=EligibilityResult

page 2
text 2 3 title "Name, address and filing status"
text 4 3 "Your first name"
field 4 22 A 20 line=10 name=FirstName at=FirstName
text 4 45 "Last name"
field 4 56 A 20 line=11 name=LastName at=LastName
text 5 3 "Social sec. no."
field 5 22 A 11 string="SSN" line=12 name=Ssn at=Ssn
text 5 45 "Occupation"
field 5 56 A 20 line=13 at=Occupation
text 6 3 "Daytime telephone"
field 6 22 A 12 string="PH" line=14 at=Telephone
text 6 45 "Birth date"
field 6 56 A 8 string="MDY" line=15 at=BirthDate
text 8 3 "Spouse first name"
field 8 22 A 20 line=16 name=SpouseFirstName at=SpouseFirstName
text 8 45 "Last name"
field 8 56 A 20 line=17 name=SpouseLastName at=SpouseLastName
text 9 3 "Social sec. no."
field 9 22 A 11 string="SSN" line=18 name=SpouseSsn at=SpouseSsn
text 9 45 "Occupation"
field 9 56 A 20 line=19 at=SpouseOccupation
text 10 3 "Daytime telephone"
field 10 22 A 12 string="PH" line=20 at=SpouseTelephone
text 10 45 "Birth date"
field 10 56 A 8 string="MDY" line=21 at=SpouseBirthDate
text 12 3 "Street address"
field 12 22 A 35 line=22 name=Address at=Address
text 13 3 "City"
field 13 22 A 25 line=23 name=City at=City
text 13 50 "State"
field 13 56 A 2 string="ST" line=24 name=State at=State
text 13 60 "ZIP"
field 13 64 A 10 line=25 name=Zip at=Zip
text 15 3 "Check if your name or address changed since 1993 (X) ...."
field 15 64 B 1 string="X" line=26 name=NameChangedBox at=NameChangedBox
text 16 3 "Client questions answered (Y/N; F6 opens them) .........."
field 16 64 Y 1 support=30 line=27 name=ClientInformation at=ClientInformation
text 18 3 "Filing status (1 to 5) .................................."
field 18 64 B 1 string="1-5" line=28 name=FilingStatus at=FilingStatus
text 19 6 "1 Single          2 Married filing joint return"
text 20 6 "3 Married filing separate return   4 Head of household"
text 21 6 "5 Qualifying widow(er) with dependent child"

page 3
text 2 3 title "Exemptions, income and tax"
text 4 3 " 6  Someone else can claim you as a dependent (X) ......."
field 4 64 B 1 string="X" line=29 name=DependentBox at=DependentBox
text 5 3 "    Someone else can claim your spouse (X) .............."
field 5 64 B 1 string="X" line=30 name=SpouseDependentBox
text 6 3 " 7  Personal exemptions: 1, or 2 if married filing jointly ........"
field 6 74 I 2 protected line=31 name=PersonalCount at=PersonalCount
text 8 3 "    Standard deduction of a dependent (only if someone can claim you)"
text 9 3 "    a  Your earned income ..............................."
field 9 64 $ 12 line=32 name=DependentEarnedIncome at=DependentEarnedIncome
text 10 3 "    b  Minimum standard deduction ......................."
field 10 64 $ 12 protected line=33 name=MinimumDeduction
text 11 3 "    c  Larger of line a and line b ......................"
field 11 64 $ 12 protected line=34 name=LargerOfEarnedIncomeAndMinimum
text 12 3 "    d  Standard deduction for your filing status ........"
field 12 64 $ 12 protected line=35 name=BasicStandardDeduction
text 13 3 "    e  Smaller of line c and line d ....................."
field 13 64 $ 12 protected line=36 name=DependentStandardDeduction
text 15 3 " 8  Federal adjusted gross income ......................."
field 15 64 $ 12 support=28 string="8" line=37 name=FederalAgi at=FederalAgi
text 16 3 " 9  Standard deduction .................................."
text 16 61 "C"
field 16 64 $ 12 line=38 name=StandardDeduction at=Deduction
text 17 3 "10  Taxable income: line 8 less line 9 .................."
field 17 64 $ 12 protected line=39 name=TaxableIncome at=TaxableIncome
text 18 3 "11  Tax on line 10 ......................................"
field 18 64 Z 12 protected line=40 name=Tax at=Tax
text 19 3 "12  Exemption credits: line 7 times $65 ................."
field 19 64 $ 12 protected line=41 name=ExemptionCredits at=TotalCredits
text 20 3 "13  Tax after credits: line 11 less line 12 ............."
field 20 64 Z 12 protected line=42 name=TaxAfterCredits at=TotalTax

page 4
text 2 3 title "Payments, refund and contributions"
text 4 3 "14  California income tax withheld ......................"
field 4 64 $ 12 support=28 string="14" line=43 name=Withholding at=Withholding
text 5 3 "15  Total payments ......................................"
field 5 64 Z 12 protected line=44 name=TotalPayments at=TotalPayments
text 6 3 "16  Overpaid tax: line 15 less line 13 .................."
field 6 64 $ 12 protected line=45 name=Overpaid at=Overpaid
text 7 3 "17  Amount you owe: line 13 less line 15 ................"
field 7 64 $ 12 protected line=46 name=AmountOwed at=AmountOwed
text 9 3 "    Contributions (they reduce the refund or add to what you owe)"
text 10 3 "18  California Seniors Special Fund ....................."
text 10 61 "C"
field 10 64 $ 12 line=47 name=FirstContribution at=FirstContribution
text 11 3 "19  Alzheimer's Disease/Related Disorders Fund .........."
field 11 64 $ 12 line=48 at=AlzheimersFund
text 12 3 "20  California Fund for Senior Citizens ................."
field 12 64 $ 12 line=49 at=SeniorCitizensFund
text 13 3 "21  Rare and Endangered Species Preservation ............"
field 13 64 $ 12 line=50 at=EndangeredSpeciesFund
text 14 3 "22  State Children's Trust Fund ........................."
field 14 64 $ 12 line=51 at=ChildrensTrustFund
text 15 3 "23  Vietnam Veterans Memorial Fund ......................"
field 15 64 $ 12 line=52 at=ChildHealthFund
text 16 3 "24  Emergency Food for Families Fund ...................."
field 16 64 $ 12 line=53 at=VietnamVeteransFund
text 17 3 "25  California Breast Cancer Research Fund .............."
field 17 64 $ 12 line=54 at=EmergencyFoodFund
text 18 3 "26  Child Health and Safety Fund ........................"
field 18 64 $ 12 line=55 at=BreastCancerFund
text 19 3 "27  Other contribution .................................."
field 19 64 $ 12 line=56 name=LastContribution at=LastContribution
text 20 3 "28  Total contributions ................................."
field 20 64 $ 12 protected line=57 name=TotalContributions at=TotalContributions
text 21 3 "29  Refund after contributions .........................."
field 21 64 Z 12 protected line=58 name=RefundAfterContributions at=RefundAfterContributions
text 22 3 "30  Amount you owe after contributions .................."
field 22 64 Z 12 protected line=59 name=OwedAfterContributions at=OwedAfterContributions

page 5
text 2 3 title "Payment, reminders and paid preparer"
text 4 3 "Amount paid with this return ............................"
field 4 64 $ 12 line=60 name=AmountPaid at=AmountPaid
text 5 3 "Check if you want no tax forms mailed next year (X) ....."
field 5 64 B 1 string="X" line=61 name=FormsNotMailedBox at=FormsNotMailedBox
text 7 3 "Filing reminders read (Y/N; F6 for the worksheet) ......."
field 7 64 Y 1 support=7 line=62 name=FilingWorksheet at=FilingWorksheet
text 8 3 "Notes kept with this return (Y/N; F6 for the notes) ....."
field 8 64 Y 1 support=6 line=63 name=NotesWorksheet at=NotesWorksheet
text 10 3 "Fill in the paid preparer from the configuration (Y/N) .."
field 10 64 Y 1 line=64 name=UsePreparerConfiguration at=UsePreparerConfiguration
text 11 3 "Preparer code ..........................................."
field 11 64 B 1 line=65 name=PreparerCode at=PreparerCode
text 13 3 "Preparer's name"
field 13 22 A 30 line=66 name=FirstPreparerText at=FirstPreparerText
text 14 3 "Employer ID no."
field 14 22 A 11 string="EID" line=67 at=PreparerEin
text 15 3 "Firm's name"
field 15 22 A 30 line=68 at=PreparerFirm
text 16 3 "Firm's address"
field 16 22 A 30 line=69 at=PreparerAddress
text 17 3 "City"
field 17 22 A 20 line=70 at=PreparerCity
text 17 45 "State"
field 17 51 A 2 string="ST" line=71 at=PreparerState
text 17 56 "ZIP"
field 17 60 A 10 line=72 at=PreparerZip
text 18 3 "Preparer's SSN"
field 18 22 A 11 string="SSN" line=73 at=PreparerSsn
text 19 3 "Telephone"
field 19 22 A 12 string="PH" line=74 name=LastPreparerText at=LastPreparerText
