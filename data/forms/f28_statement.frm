# The statement form: supporting detail for any amount line, 45 rows of description and amount
# on three pages. Every page repeats the title (the parent form and line), the total of all 45
# rows and the statement's name; the total goes to the parent line. Fixed binding, laid out in
# code (layout=coded): each page's title, total and name lines share one place, every row is
# shaped as the first one. Only F6 on a line opens a statement (f6only): one copy per line.
form 28 name=statement_form size=1662 layout=coded f6only
page 1
field 2 20 A 41 protected line=0 name=Title
text 3 5 "Total of all rows"
field 3 56 $ 10 protected line=1 name=Total
text 4 5 "Name"
field 4 12 A 40 line=2 name=Name
text 6 9 "Description"
text 6 60 "Amount"
text 7 4 " 1."
field 7 9 A 30 line=3 name=FirstDescription
field 7 54 $ 12 line=4 name=FirstAmount
text 8 4 " 2."
field 8 9 A 30 line=5
field 8 54 $ 12 line=6
text 9 4 " 3."
field 9 9 A 30 line=7
field 9 54 $ 12 line=8
text 10 4 " 4."
field 10 9 A 30 line=9
field 10 54 $ 12 line=10
text 11 4 " 5."
field 11 9 A 30 line=11
field 11 54 $ 12 line=12
text 12 4 " 6."
field 12 9 A 30 line=13
field 12 54 $ 12 line=14
text 13 4 " 7."
field 13 9 A 30 line=15
field 13 54 $ 12 line=16
text 14 4 " 8."
field 14 9 A 30 line=17
field 14 54 $ 12 line=18
text 15 4 " 9."
field 15 9 A 30 line=19
field 15 54 $ 12 line=20
text 16 4 "10."
field 16 9 A 30 line=21
field 16 54 $ 12 line=22
text 17 4 "11."
field 17 9 A 30 line=23
field 17 54 $ 12 line=24
text 18 4 "12."
field 18 9 A 30 line=25
field 18 54 $ 12 line=26
text 19 4 "13."
field 19 9 A 30 line=27
field 19 54 $ 12 line=28
text 20 4 "14."
field 20 9 A 30 line=29
field 20 54 $ 12 line=30
text 21 4 "15."
field 21 9 A 30 line=31
field 21 54 $ 12 line=32
page 2
field 2 20 A 41 protected line=33
text 3 5 "Total of all rows"
field 3 56 $ 10 protected line=34
text 4 5 "Name"
field 4 12 A 40 line=35
text 6 9 "Description"
text 6 60 "Amount"
text 7 4 "16."
field 7 9 A 30 line=36
field 7 54 $ 12 line=37
text 8 4 "17."
field 8 9 A 30 line=38
field 8 54 $ 12 line=39
text 9 4 "18."
field 9 9 A 30 line=40
field 9 54 $ 12 line=41
text 10 4 "19."
field 10 9 A 30 line=42
field 10 54 $ 12 line=43
text 11 4 "20."
field 11 9 A 30 line=44
field 11 54 $ 12 line=45
text 12 4 "21."
field 12 9 A 30 line=46
field 12 54 $ 12 line=47
text 13 4 "22."
field 13 9 A 30 line=48
field 13 54 $ 12 line=49
text 14 4 "23."
field 14 9 A 30 line=50
field 14 54 $ 12 line=51
text 15 4 "24."
field 15 9 A 30 line=52
field 15 54 $ 12 line=53
text 16 4 "25."
field 16 9 A 30 line=54
field 16 54 $ 12 line=55
text 17 4 "26."
field 17 9 A 30 line=56
field 17 54 $ 12 line=57
text 18 4 "27."
field 18 9 A 30 line=58
field 18 54 $ 12 line=59
text 19 4 "28."
field 19 9 A 30 line=60
field 19 54 $ 12 line=61
text 20 4 "29."
field 20 9 A 30 line=62
field 20 54 $ 12 line=63
text 21 4 "30."
field 21 9 A 30 line=64
field 21 54 $ 12 line=65
page 3
field 2 20 A 41 protected line=66
text 3 5 "Total of all rows"
field 3 56 $ 10 protected line=67
text 4 5 "Name"
field 4 12 A 40 line=68
text 6 9 "Description"
text 6 60 "Amount"
text 7 4 "31."
field 7 9 A 30 line=69
field 7 54 $ 12 line=70
text 8 4 "32."
field 8 9 A 30 line=71
field 8 54 $ 12 line=72
text 9 4 "33."
field 9 9 A 30 line=73
field 9 54 $ 12 line=74
text 10 4 "34."
field 10 9 A 30 line=75
field 10 54 $ 12 line=76
text 11 4 "35."
field 11 9 A 30 line=77
field 11 54 $ 12 line=78
text 12 4 "36."
field 12 9 A 30 line=79
field 12 54 $ 12 line=80
text 13 4 "37."
field 13 9 A 30 line=81
field 13 54 $ 12 line=82
text 14 4 "38."
field 14 9 A 30 line=83
field 14 54 $ 12 line=84
text 15 4 "39."
field 15 9 A 30 line=85
field 15 54 $ 12 line=86
text 16 4 "40."
field 16 9 A 30 line=87
field 16 54 $ 12 line=88
text 17 4 "41."
field 17 9 A 30 line=89
field 17 54 $ 12 line=90
text 18 4 "42."
field 18 9 A 30 line=91
field 18 54 $ 12 line=92
text 19 4 "43."
field 19 9 A 30 line=93
field 19 54 $ 12 line=94
text 20 4 "44."
field 20 9 A 30 line=95
field 20 54 $ 12 line=96
text 21 4 "45."
field 21 9 A 30 line=97
field 21 54 $ 12 line=98
