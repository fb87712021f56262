# Client information: what the preparer keeps about the client and the appointment, the
# questions asked at the interview and the notes taken there. No computation reads or writes it.
form 30 name=client_information_form size=2556
page 1
text 2 2 title "CLIENT INFORMATION"
text 4 2 "Client number"
field 4 24 A 10 line=0
text 4 44 "Returning client (Y/N)"
field 4 72 Y 1 line=1
text 5 2 "Home telephone"
field 5 24 A 12 string="PH" line=2
text 5 44 "Work telephone"
field 5 60 A 12 string="PH" line=3
text 6 2 "Referred by"
field 6 24 A 30 line=4
text 7 2 "1993 return prepared by"
field 7 26 A 30 line=5
text 9 2 title "Appointment"
text 10 2 "Date of the interview"
field 10 32 A 8 string="MDY" line=6
text 11 2 "Date the return is promised"
field 11 32 A 8 string="MDY" line=7
text 12 2 "Date the return was finished"
field 12 32 A 8 string="MDY" line=8
text 13 2 "Prepared by (initials)"
field 13 32 A 3 line=9
text 13 44 "Reviewed by (initials)"
field 13 70 A 3 line=10
text 15 2 title "Fee"
text 16 2 "Fee for the return"
field 16 32 $ 12 line=11
text 17 2 "Fee paid (Y/N)"
field 17 32 Y 1 line=12
text 17 44 "Date paid"
field 17 60 A 8 string="MDY" line=13
page 2
text 2 2 title "QUESTIONS FOR THE CLIENT (Y/N)"
text 4 2 " 1  Did your address change during 1994?"
field 4 72 Y 1 line=14
text 5 2 " 2  Did your marital status change during 1994?"
field 5 72 Y 1 line=15
text 6 2 " 3  Were you a California resident all of 1994?"
field 6 72 Y 1 line=16
text 7 2 " 4  Was a child born to you or adopted in 1994?"
field 7 72 Y 1 line=17
text 8 2 " 5  Did you buy or sell a home in 1994?"
field 8 72 Y 1 line=18
text 9 2 " 6  Did you sell stocks, bonds or other property?"
field 9 72 Y 1 line=19
text 10 2 " 7  Did you receive unemployment compensation?"
field 10 72 Y 1 line=20
text 11 2 " 8  Did you receive a pension, annuity or IRA payment?"
field 11 72 Y 1 line=21
text 12 2 " 9  Did you pay into an IRA, Keogh or other plan?"
field 12 72 Y 1 line=22
text 13 2 "10  Did you receive a state tax refund in 1994?"
field 13 72 Y 1 line=23
text 14 2 "11  Did you pay 1994 estimated tax?"
field 14 72 Y 1 line=24
text 15 2 "12  Did you rent your home in California?"
field 15 72 Y 1 line=25
text 16 2 "13  Did you pay for child care so you could work?"
field 16 72 Y 1 line=26
text 17 2 "14  Do you own a business, farm or rental property?"
field 17 72 Y 1 line=27
text 18 2 "15  Did you have income from another state?"
field 18 72 Y 1 line=28
text 19 2 "16  Did you get a notice from the Franchise Tax Board?"
field 19 72 Y 1 line=29
text 20 2 "17  Can someone else claim you as a dependent?"
field 20 72 Y 1 line=30
text 21 2 "18  Apply a refund to your 1995 estimated tax?"
field 21 72 Y 1 line=31
page 3
text 2 2 title "NOTES FROM THE INTERVIEW"
field 4 6 A 70 line=32
field 5 6 A 70 line=33
field 6 6 A 70 line=34
field 7 6 A 70 line=35
field 8 6 A 70 line=36
field 9 6 A 70 line=37
field 10 6 A 70 line=38
field 11 6 A 70 line=39
field 12 6 A 70 line=40
field 13 6 A 70 line=41
field 14 6 A 70 line=42
field 15 6 A 70 line=43
field 16 6 A 70 line=44
field 17 6 A 70 line=45
field 18 6 A 70 line=46
field 19 6 A 70 line=47
page 4
text 2 2 title "NOTES FROM THE INTERVIEW (CONTINUED)"
field 4 6 A 70 line=48
field 5 6 A 70 line=49
field 6 6 A 70 line=50
field 7 6 A 70 line=51
field 8 6 A 70 line=52
field 9 6 A 70 line=53
field 10 6 A 70 line=54
field 11 6 A 70 line=55
field 12 6 A 70 line=56
field 13 6 A 70 line=57
field 14 6 A 70 line=58
field 15 6 A 70 line=59
field 16 6 A 70 line=60
field 17 6 A 70 line=61
field 18 6 A 70 line=62
field 19 6 A 70 line=63
