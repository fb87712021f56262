# Dependents statement: up to fifteen dependents when the main form's two dependent lines are
# not enough. Its count becomes the dependents line of the main form, whose first dependent
# line then reads "See Statement". Fixed binding, laid out in code (layout=coded): the fifteen
# names, then the relationships; every dependent's lines are shaped as the first one's.
form 25 name=dependents_statement size=495 layout=coded
page 1
text 3 5 title "DEPENDENTS STATEMENT"
text 5 5 "List every dependent you claim on the return."
text 7 9 "Dependent's name"
text 7 33 "Relationship"
text 8 4 " 1."
field 8 9 A 20 line=0 name=FirstName
field 8 33 A 11 string="REL" line=1 name=FirstRelationship
text 9 4 " 2."
field 9 9 A 20 line=2
field 9 33 A 11 string="REL" line=3
text 10 4 " 3."
field 10 9 A 20 line=4
field 10 33 A 11 string="REL" line=5
text 11 4 " 4."
field 11 9 A 20 line=6
field 11 33 A 11 string="REL" line=7
text 12 4 " 5."
field 12 9 A 20 line=8
field 12 33 A 11 string="REL" line=9
text 13 4 " 6."
field 13 9 A 20 line=10
field 13 33 A 11 string="REL" line=11
text 14 4 " 7."
field 14 9 A 20 line=12
field 14 33 A 11 string="REL" line=13
text 15 4 " 8."
field 15 9 A 20 line=14
field 15 33 A 11 string="REL" line=15
text 16 4 " 9."
field 16 9 A 20 line=16
field 16 33 A 11 string="REL" line=17
text 17 4 "10."
field 17 9 A 20 line=18
field 17 33 A 11 string="REL" line=19
text 18 4 "11."
field 18 9 A 20 line=20
field 18 33 A 11 string="REL" line=21
text 19 4 "12."
field 19 9 A 20 line=22
field 19 33 A 11 string="REL" line=23
text 20 4 "13."
field 20 9 A 20 line=24
field 20 33 A 11 string="REL" line=25
text 21 4 "14."
field 21 9 A 20 line=26
field 21 33 A 11 string="REL" line=27
text 22 4 "15."
field 22 9 A 20 line=28
field 22 33 A 11 string="REL" line=29
