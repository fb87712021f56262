# Filing worksheet: the steps of finishing and mailing the return, each marked X when done, and
# the date the return was mailed. No computation reads or writes it.
form 7 name=filing_worksheet size=24
page 1
text 2 2 title "FILING AND MAILING REMINDERS"
text 3 2 "Mark X as each step is done."
text 5 4 "The return is signed and dated (by both spouses on a joint return)"
field 5 74 B 1 string="X" line=0
text 6 4 "The social security numbers agree with the cards"
field 6 74 B 1 string="X" line=1
text 7 4 "The filing status and the exemptions are checked"
field 7 74 B 1 string="X" line=2
text 8 4 "Copy 2 of every Form W-2, W-2G and 1099 with tax withheld is attached"
field 8 74 B 1 string="X" line=3
text 9 4 "Schedule CA and the other schedules and forms are attached"
field 9 74 B 1 string="X" line=4
text 10 4 "The supporting statements are attached"
field 10 74 B 1 string="X" line=5
text 11 4 "A copy of the federal return is attached where it is asked for"
field 11 74 B 1 string="X" line=6
text 12 4 "The check is payable to the Franchise Tax Board"
field 12 74 B 1 string="X" line=7
text 13 4 "The social security number and the form are written on the check"
field 13 74 B 1 string="X" line=8
text 14 4 "Form 5805 is attached when a penalty is shown"
field 14 74 B 1 string="X" line=9
text 15 4 "The 1995 estimated tax vouchers are given to the client"
field 15 74 B 1 string="X" line=10
text 16 4 "The client has a copy of the return for the records"
field 16 74 B 1 string="X" line=11
text 17 4 "The return goes in the envelope with the label from the booklet"
field 17 74 B 1 string="X" line=12
text 18 4 "The postage is enough for the return and its attachments"
field 18 74 B 1 string="X" line=13
text 19 4 "The return is mailed by the due date"
field 19 74 B 1 string="X" line=14
text 21 4 "Date the return was mailed"
field 21 67 A 8 string="MDY" line=15
