# Notes worksheet: the preparer's notes kept with the return, twenty lines of free text and the
# date they were last brought up to date (after the notes, so the cursor starts on the first
# line of notes). No computation reads or writes it.
form 6 name=notes_worksheet size=1594
page 1
text 2 2 title "NOTES WORKSHEET"
text 2 56 "Date"
field 4 2 A 78 line=0
field 5 2 A 78 line=1
field 6 2 A 78 line=2
field 7 2 A 78 line=3
field 8 2 A 78 line=4
field 9 2 A 78 line=5
field 10 2 A 78 line=6
field 11 2 A 78 line=7
field 12 2 A 78 line=8
field 13 2 A 78 line=9
field 14 2 A 78 line=10
field 15 2 A 78 line=11
field 16 2 A 78 line=12
field 17 2 A 78 line=13
field 18 2 A 78 line=14
field 19 2 A 78 line=15
field 20 2 A 78 line=16
field 21 2 A 78 line=17
field 22 2 A 78 line=18
field 23 2 A 78 line=19
field 2 62 A 8 string="MDY" line=20
