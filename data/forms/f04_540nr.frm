# Form 540NR: the return of nonresidents and part-year residents. It follows Form 540 line for
# line and prorates the tax and some credits by the California share of the income. Fixed
# binding: every line that Form 540 also has shares its place in the main-form record.
form 4

page 1
text 2 3 title "Name, address and filing status"
text 4 3 "Your first name"
field 4 22 A 20 line=0
text 4 45 "Last name"
field 4 56 A 20 line=1
text 5 3 "Social sec. no."
field 5 22 A 11 string="SSN" line=2
text 5 45 "Occupation"
field 5 56 A 20 line=3
text 6 3 "Daytime telephone"
field 6 22 A 12 string="PH" line=4
text 6 45 "Birth date"
field 6 56 A 8 string="MDY" line=5
text 8 3 "Spouse first name"
field 8 22 A 20 line=6
text 8 45 "Last name"
field 8 56 A 20 line=7
text 9 3 "Social sec. no."
field 9 22 A 11 string="SSN" line=8
text 9 45 "Occupation"
field 9 56 A 20 line=9
text 10 3 "Daytime telephone"
field 10 22 A 12 string="PH" line=10
text 10 45 "Birth date"
field 10 56 A 8 string="MDY" line=11
text 12 3 "Street address"
field 12 22 A 35 line=12
text 13 3 "City"
field 13 22 A 25 line=13
text 13 50 "State"
field 13 56 A 2 string="ST" line=14
text 13 60 "ZIP"
field 13 64 A 11 line=15
text 15 3 "Check if your name or address changed since 1993 (X) ...."
field 15 64 B 1 string="X" line=16
text 16 3 "Client questions answered (Y/N; F6 opens them) .........."
field 16 64 Y 1 support=30 line=17
text 17 3 "Filing status (1 to 5) .................................."
field 17 64 B 1 string="1-5" line=18
text 18 6 "1 Single          2 Married filing joint return"
text 19 6 "3 Married filing separate return: spouse's name"
field 19 56 A 15 line=19
text 20 6 "4 Head of household: name of qualifying person"
field 20 56 A 15 line=20
text 21 6 "5 Qualifying widow(er): year your spouse died (19..)"
field 21 64 A 2 line=21

page 2
text 2 3 title "Exemptions"
text 4 3 " 6  You are 65 or older (X) ............................."
field 4 64 B 1 string="X" line=22
text 5 3 "    You are blind (X) ..................................."
field 5 64 B 1 string="X" line=23
text 6 3 "    Your spouse is 65 or older (X) ......................"
field 6 64 B 1 string="X" line=24
text 7 3 "    Your spouse is blind (X) ............................"
field 7 64 B 1 string="X" line=25
text 8 3 "    Someone else can claim you as a dependent (X) ......."
field 8 64 B 1 string="X" line=26
text 9 3 "    If so, your earned income ..........................."
field 9 64 $ 12 line=27
text 11 3 " 7  Personal exemptions: 1, or 2 if filing status 2 or 5 .........."
field 11 74 I 2 protected line=28
text 12 3 " 8  Blind exemptions .............................................."
field 12 74 I 2 protected line=29
text 13 3 " 9  Senior exemptions ............................................."
field 13 74 I 2 protected line=30
text 14 3 "10  Dependents (F6 for a statement of more than two) .............."
field 14 74 I 2 support=25 string="10" line=31
text 16 3 "    Dependent's name"
text 16 33 "Relationship"
text 17 3 "    1"
field 17 9 A 20 line=32
field 17 33 A 11 string="REL" line=33
text 18 3 "    2"
field 18 9 A 20 line=34
field 18 33 A 11 string="REL" line=35
text 20 3 "11  Total exemptions: lines 7 to 10 .............................."
field 20 74 A 2 protected line=36

page 3
text 2 3 title "Income and deductions"
text 4 3 "12  California wages, salaries and tips ................."
field 4 64 $ 12 support=28 string="12" line=37
text 5 3 "13  Federal adjusted gross income (all sources) ........."
field 5 64 $ 12 support=28 string="13" line=38
text 6 3 "14  California subtractions (F6 for Schedule CA) ........"
field 6 64 $ 12 support=15 string="14" line=39
text 7 3 "15  Line 13 less line 14 ................................"
field 7 64 $ 12 protected line=40
text 8 3 "16  California additions (F6 for Schedule CA) ..........."
field 8 64 $ 12 support=15 string="16" line=41
text 9 3 "17  Adjusted gross income from all sources .............."
field 9 64 $ 12 protected line=42
text 10 3 "18  Larger of itemized and standard deduction ..........."
text 10 61 "C"
field 10 64 $ 12 string="18" line=43
text 11 3 "19  Taxable income from all sources ....................."
field 11 64 $ 12 protected line=44
text 13 3 "20  California AGI (from Schedule CA (540NR)) ..........."
field 13 64 $ 12 protected line=45

page 4
text 2 3 title "Tax"
text 3 3 "21  Tax on line 19 ......................................"
field 3 64 $ 12 protected line=46
text 4 3 "    Tax from FTB 3800 (F6) .............................."
field 4 64 $ 12 support=9 line=47
text 5 3 "    Tax from FTB 3803 (F6) .............................."
field 5 64 $ 12 support=10 line=48
text 6 3 "    Tax table"
field 6 17 B 1 protected line=49
text 6 20 "Rate schedule"
field 6 34 B 1 protected line=50
text 6 37 "FTB 3800"
field 6 46 B 1 protected line=51
text 6 49 "FTB 3803"
field 6 58 B 1 protected line=52
text 7 3 "22  Tax on total taxable income ........................."
field 7 64 Z 12 protected line=53
text 8 3 "    Credits counted"
field 8 23 B 1 protected line=54
text 8 26 "Phase-out worksheet"
field 8 46 B 1 protected line=55
text 8 49 "Schedule P"
field 8 60 B 1 protected line=56
text 9 3 "23  Exemption credits (F6 for the screening worksheet) .."
field 9 64 $ 12 support=31 string="23" line=57
text 10 3 "24  Line 22 less line 23 ................................"
field 10 64 $ 12 protected line=58
text 11 3 "25  California ratio from Schedule CA (540NR), percent ......."
field 11 69 % 7 protected line=59
text 12 3 "26  California tax: line 24 times line 25 ..............."
text 12 61 "C"
field 12 64 $ 12 string="26" line=60
text 13 3 "27  Additional tax"
field 13 22 B 1 protected line=61
text 13 25 "(tax on lump-sum distributions) ..."
field 13 64 $ 12 support=28 string="27" line=62
text 14 3 "28  Additional taxes ...................................."
field 14 64 $ 12 protected line=63
text 15 3 "29  Line 26 plus line 28 ................................"
field 15 64 $ 12 protected line=64
text 17 3 "30  Tax from line 29 ...................................."
field 17 64 $ 12 protected line=65

page 5
text 2 3 title "Credits"
text 3 3 "31  Credit for joint custody head of household .........."
field 3 64 $ 12 support=28 string="31" line=66
text 4 3 "32  Credit for dependent parent ........................."
field 4 64 $ 12 support=28 string="32" line=67
text 5 3 "33  Credit for senior head of household ................."
field 5 64 $ 12 support=28 string="33" line=68
field 6 3 A 13 protected line=69
text 6 20 "Lines 31 to 33 times line 25 ..........."
field 6 64 $ 12 protected line=70
text 7 3 "    Credit for taxes paid to another state (F6) ........."
field 7 64 $ 12 support=22 line=71
text 8 3 "    Credit code 194 (F6 for its worksheet) .............."
field 8 64 $ 12 support=8 line=72
text 10 3 "    Other credits      Name            Code"
text 11 3 "35"
field 11 22 A 12 protected line=73
field 11 38 I 3 line=74
field 11 64 $ 12 line=75
text 12 3 "36"
field 12 22 A 12 protected line=76
field 12 38 I 3 line=77
field 12 64 $ 12 line=78
text 13 3 "37"
field 13 22 A 12 protected line=79
field 13 38 I 3 line=80
field 13 64 $ 12 line=81
text 14 3 "38  Credits from Schedule P (540NR) (F6) ................"
field 14 64 $ 12 support=20 string="38" line=82
text 16 3 "39  Total credits ......................................."
field 16 64 $ 12 protected line=83
text 17 3 "40  Tax after credits: line 30 less line 39 ............."
field 17 64 $ 12 protected line=84

page 6
text 2 3 title "Other taxes and payments"
text 3 3 "41  Alternative minimum tax (F6 for Schedule P) ........."
field 3 64 $ 12 support=20 string="41" line=85
text 4 3 "42  Other taxes ........................................."
field 4 64 $ 12 support=28 string="42" line=86
text 5 3 "    Tax on early distributions (F6 for the worksheet) ..."
field 5 64 $ 12 support=11 line=87
text 6 3 "43  Line 42 plus the tax on early distributions ........."
field 6 64 $ 12 protected line=88
text 7 3 "44  Total tax ..........................................."
field 7 64 Z 12 protected line=89
text 9 3 "45  California income tax withheld ......................"
field 9 64 $ 12 support=28 string="45" line=90
text 10 3 "46  1994 estimated tax payments (F6) ...................."
field 10 64 $ 12 support=26 string="46" line=91
text 11 3 "47  Excess SDI (or VPDI) withheld (F6) .................."
field 11 64 $ 12 support=27 string="47" line=92
text 12 3 "48  Total payments ......................................"
field 12 64 Z 12 protected line=93
text 14 3 "49  Overpaid tax: line 48 less line 44 .................."
field 14 64 $ 12 protected line=94
text 15 3 "50  Amount of line 49 applied to 1995 estimated tax ....."
field 15 64 $ 12 line=95
text 16 3 "51  Overpaid tax to be refunded ........................."
field 16 64 $ 12 protected line=96
text 17 3 "52  Amount you owe: line 44 less line 48 ................"
field 17 64 $ 12 protected line=97

page 7
text 2 3 title "Contributions, refund and amount owed"
text 3 3 "53  California Seniors Special Fund ....................."
text 3 61 "C"
field 3 64 $ 12 line=98
text 4 3 "54  Alzheimer's Disease/Related Disorders Fund .........."
field 4 64 $ 12 line=99
text 5 3 "55  California Fund for Senior Citizens ................."
field 5 64 $ 12 line=100
text 6 3 "56  Rare and Endangered Species Preservation ............"
field 6 64 $ 12 line=101
text 7 3 "57  State Children's Trust Fund ........................."
field 7 64 $ 12 line=102
text 8 3 "58  Vietnam Veterans Memorial Fund ......................"
field 8 64 $ 12 line=103
text 9 3 "59  Emergency Food for Families Fund ...................."
field 9 64 $ 12 line=104
text 10 3 "60  California Breast Cancer Research Fund .............."
field 10 64 $ 12 line=105
text 11 3 "61  Child Health and Safety Fund ........................"
field 11 64 $ 12 line=106
text 12 3 "62  Other contribution .................................."
field 12 64 $ 12 line=107
text 13 3 "63  Fund"
field 13 12 A 11 line=108
text 13 25 "(at most $25) ....................."
field 13 64 $ 12 line=109
text 14 3 "64  Fund"
field 14 12 A 11 line=110
text 14 25 "(at most $25) ....................."
field 14 64 $ 12 line=111
text 15 3 "65  Total contributions ................................."
field 15 64 $ 12 protected line=112
text 16 3 "66  Refund after contributions .........................."
field 16 64 Z 12 protected line=113
text 17 3 "67  Amount you owe after contributions .................."
field 17 64 Z 12 protected line=114
text 19 3 "    Amount paid with this return ........................"
field 19 64 $ 12 line=115
text 20 3 "68  Penalty from Form 5805 (F6)"
field 20 36 B 1 protected line=116
text 20 39 "....................."
field 20 64 $ 12 support=13 string="68" line=117

page 8
text 2 3 title "Reminders and paid preparer"
text 4 3 "Check if you want no tax forms mailed next year (X) ....."
field 4 64 B 1 string="X" line=118
text 5 3 "1995 estimated tax figured (Y/N; F6 for the worksheet) .."
field 5 64 Y 1 support=5 line=119
text 6 3 "Filing reminders read (Y/N; F6 for the worksheet) ......."
field 6 64 Y 1 support=7 line=120
text 7 3 "Notes kept with this return (Y/N; F6 for the notes) ....."
field 7 64 Y 1 support=6 line=121
text 9 3 "Fill in the paid preparer from the configuration (Y/N) .."
field 9 64 Y 1 line=122
text 10 3 "Preparer code ..........................................."
field 10 64 B 1 line=123
text 12 3 "Preparer's name"
field 12 22 A 30 line=124
text 13 3 "Employer ID no."
field 13 22 A 11 string="EID" line=125
text 14 3 "Firm's name"
field 14 22 A 30 line=126
text 15 3 "Firm's address"
field 15 22 A 30 line=127
text 16 3 "City"
field 16 22 A 20 line=128
text 16 45 "State"
field 16 51 A 2 string="ST" line=129
text 16 56 "ZIP"
field 16 60 A 10 line=130
text 17 3 "Preparer's SSN"
field 17 22 A 11 string="SSN" line=131
text 18 3 "Telephone"
field 18 22 A 12 string="PH" line=132
