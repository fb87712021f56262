# Basis difference schedule: up to 45 more sales for the capital gain and loss adjustment
# schedule, each with its California sales price and cost or other basis; the schedule's loss
# and gain columns add up into that schedule's line 2. A copy is named by its first
# description. Fixed binding, laid out in code (layout=coded): the lines follow one another
# without gaps, and every row is shaped as the first one.
form 23 name=basis_differences size=1666 layout=coded

page 1
text 2 2 title "Sales whose California basis differs from the federal basis"
text 4 5 "(a) Description"
text 4 24 "(b) Sales price"
text 4 40 "(c) Cost/basis"
text 4 56 "(d) Loss"
text 4 69 "(e) Gain"
text 5 1 " 1."
field 5 5 A 20 line=0 name=FirstDescription
field 5 26 $ 12 line=1 name=FirstPrice
field 5 39 $ 12 line=2 name=FirstBasis
field 5 52 $ 12 protected line=3 name=FirstLoss
field 5 65 $ 12 protected line=4 name=FirstGain
text 6 1 " 2."
field 6 5 A 20 line=5
field 6 26 $ 12 line=6
field 6 39 $ 12 line=7
field 6 52 $ 12 protected line=8
field 6 65 $ 12 protected line=9
text 7 1 " 3."
field 7 5 A 20 line=10
field 7 26 $ 12 line=11
field 7 39 $ 12 line=12
field 7 52 $ 12 protected line=13
field 7 65 $ 12 protected line=14
text 8 1 " 4."
field 8 5 A 20 line=15
field 8 26 $ 12 line=16
field 8 39 $ 12 line=17
field 8 52 $ 12 protected line=18
field 8 65 $ 12 protected line=19
text 9 1 " 5."
field 9 5 A 20 line=20
field 9 26 $ 12 line=21
field 9 39 $ 12 line=22
field 9 52 $ 12 protected line=23
field 9 65 $ 12 protected line=24
text 10 1 " 6."
field 10 5 A 20 line=25
field 10 26 $ 12 line=26
field 10 39 $ 12 line=27
field 10 52 $ 12 protected line=28
field 10 65 $ 12 protected line=29
text 11 1 " 7."
field 11 5 A 20 line=30
field 11 26 $ 12 line=31
field 11 39 $ 12 line=32
field 11 52 $ 12 protected line=33
field 11 65 $ 12 protected line=34
text 12 1 " 8."
field 12 5 A 20 line=35
field 12 26 $ 12 line=36
field 12 39 $ 12 line=37
field 12 52 $ 12 protected line=38
field 12 65 $ 12 protected line=39
text 13 1 " 9."
field 13 5 A 20 line=40
field 13 26 $ 12 line=41
field 13 39 $ 12 line=42
field 13 52 $ 12 protected line=43
field 13 65 $ 12 protected line=44
text 14 1 "10."
field 14 5 A 20 line=45
field 14 26 $ 12 line=46
field 14 39 $ 12 line=47
field 14 52 $ 12 protected line=48
field 14 65 $ 12 protected line=49
text 15 1 "11."
field 15 5 A 20 line=50
field 15 26 $ 12 line=51
field 15 39 $ 12 line=52
field 15 52 $ 12 protected line=53
field 15 65 $ 12 protected line=54
text 16 1 "12."
field 16 5 A 20 line=55
field 16 26 $ 12 line=56
field 16 39 $ 12 line=57
field 16 52 $ 12 protected line=58
field 16 65 $ 12 protected line=59
text 17 1 "13."
field 17 5 A 20 line=60
field 17 26 $ 12 line=61
field 17 39 $ 12 line=62
field 17 52 $ 12 protected line=63
field 17 65 $ 12 protected line=64
text 18 1 "14."
field 18 5 A 20 line=65
field 18 26 $ 12 line=66
field 18 39 $ 12 line=67
field 18 52 $ 12 protected line=68
field 18 65 $ 12 protected line=69
text 19 1 "15."
field 19 5 A 20 line=70
field 19 26 $ 12 line=71
field 19 39 $ 12 line=72
field 19 52 $ 12 protected line=73
field 19 65 $ 12 protected line=74
text 21 5 "Columns (d) and (e) add up into line 2 of the gain adjustment schedule."

page 2
text 2 2 title "Sales whose California basis differs from the federal basis"
text 4 5 "(a) Description"
text 4 24 "(b) Sales price"
text 4 40 "(c) Cost/basis"
text 4 56 "(d) Loss"
text 4 69 "(e) Gain"
text 5 1 "16."
field 5 5 A 20 line=75
field 5 26 $ 12 line=76
field 5 39 $ 12 line=77
field 5 52 $ 12 protected line=78
field 5 65 $ 12 protected line=79
text 6 1 "17."
field 6 5 A 20 line=80
field 6 26 $ 12 line=81
field 6 39 $ 12 line=82
field 6 52 $ 12 protected line=83
field 6 65 $ 12 protected line=84
text 7 1 "18."
field 7 5 A 20 line=85
field 7 26 $ 12 line=86
field 7 39 $ 12 line=87
field 7 52 $ 12 protected line=88
field 7 65 $ 12 protected line=89
text 8 1 "19."
field 8 5 A 20 line=90
field 8 26 $ 12 line=91
field 8 39 $ 12 line=92
field 8 52 $ 12 protected line=93
field 8 65 $ 12 protected line=94
text 9 1 "20."
field 9 5 A 20 line=95
field 9 26 $ 12 line=96
field 9 39 $ 12 line=97
field 9 52 $ 12 protected line=98
field 9 65 $ 12 protected line=99
text 10 1 "21."
field 10 5 A 20 line=100
field 10 26 $ 12 line=101
field 10 39 $ 12 line=102
field 10 52 $ 12 protected line=103
field 10 65 $ 12 protected line=104
text 11 1 "22."
field 11 5 A 20 line=105
field 11 26 $ 12 line=106
field 11 39 $ 12 line=107
field 11 52 $ 12 protected line=108
field 11 65 $ 12 protected line=109
text 12 1 "23."
field 12 5 A 20 line=110
field 12 26 $ 12 line=111
field 12 39 $ 12 line=112
field 12 52 $ 12 protected line=113
field 12 65 $ 12 protected line=114
text 13 1 "24."
field 13 5 A 20 line=115
field 13 26 $ 12 line=116
field 13 39 $ 12 line=117
field 13 52 $ 12 protected line=118
field 13 65 $ 12 protected line=119
text 14 1 "25."
field 14 5 A 20 line=120
field 14 26 $ 12 line=121
field 14 39 $ 12 line=122
field 14 52 $ 12 protected line=123
field 14 65 $ 12 protected line=124
text 15 1 "26."
field 15 5 A 20 line=125
field 15 26 $ 12 line=126
field 15 39 $ 12 line=127
field 15 52 $ 12 protected line=128
field 15 65 $ 12 protected line=129
text 16 1 "27."
field 16 5 A 20 line=130
field 16 26 $ 12 line=131
field 16 39 $ 12 line=132
field 16 52 $ 12 protected line=133
field 16 65 $ 12 protected line=134
text 17 1 "28."
field 17 5 A 20 line=135
field 17 26 $ 12 line=136
field 17 39 $ 12 line=137
field 17 52 $ 12 protected line=138
field 17 65 $ 12 protected line=139
text 18 1 "29."
field 18 5 A 20 line=140
field 18 26 $ 12 line=141
field 18 39 $ 12 line=142
field 18 52 $ 12 protected line=143
field 18 65 $ 12 protected line=144
text 19 1 "30."
field 19 5 A 20 line=145
field 19 26 $ 12 line=146
field 19 39 $ 12 line=147
field 19 52 $ 12 protected line=148
field 19 65 $ 12 protected line=149
text 21 5 "Columns (d) and (e) add up into line 2 of the gain adjustment schedule."

page 3
text 2 2 title "Sales whose California basis differs from the federal basis"
text 4 5 "(a) Description"
text 4 24 "(b) Sales price"
text 4 40 "(c) Cost/basis"
text 4 56 "(d) Loss"
text 4 69 "(e) Gain"
text 5 1 "31."
field 5 5 A 20 line=150
field 5 26 $ 12 line=151
field 5 39 $ 12 line=152
field 5 52 $ 12 protected line=153
field 5 65 $ 12 protected line=154
text 6 1 "32."
field 6 5 A 20 line=155
field 6 26 $ 12 line=156
field 6 39 $ 12 line=157
field 6 52 $ 12 protected line=158
field 6 65 $ 12 protected line=159
text 7 1 "33."
field 7 5 A 20 line=160
field 7 26 $ 12 line=161
field 7 39 $ 12 line=162
field 7 52 $ 12 protected line=163
field 7 65 $ 12 protected line=164
text 8 1 "34."
field 8 5 A 20 line=165
field 8 26 $ 12 line=166
field 8 39 $ 12 line=167
field 8 52 $ 12 protected line=168
field 8 65 $ 12 protected line=169
text 9 1 "35."
field 9 5 A 20 line=170
field 9 26 $ 12 line=171
field 9 39 $ 12 line=172
field 9 52 $ 12 protected line=173
field 9 65 $ 12 protected line=174
text 10 1 "36."
field 10 5 A 20 line=175
field 10 26 $ 12 line=176
field 10 39 $ 12 line=177
field 10 52 $ 12 protected line=178
field 10 65 $ 12 protected line=179
text 11 1 "37."
field 11 5 A 20 line=180
field 11 26 $ 12 line=181
field 11 39 $ 12 line=182
field 11 52 $ 12 protected line=183
field 11 65 $ 12 protected line=184
text 12 1 "38."
field 12 5 A 20 line=185
field 12 26 $ 12 line=186
field 12 39 $ 12 line=187
field 12 52 $ 12 protected line=188
field 12 65 $ 12 protected line=189
text 13 1 "39."
field 13 5 A 20 line=190
field 13 26 $ 12 line=191
field 13 39 $ 12 line=192
field 13 52 $ 12 protected line=193
field 13 65 $ 12 protected line=194
text 14 1 "40."
field 14 5 A 20 line=195
field 14 26 $ 12 line=196
field 14 39 $ 12 line=197
field 14 52 $ 12 protected line=198
field 14 65 $ 12 protected line=199
text 15 1 "41."
field 15 5 A 20 line=200
field 15 26 $ 12 line=201
field 15 39 $ 12 line=202
field 15 52 $ 12 protected line=203
field 15 65 $ 12 protected line=204
text 16 1 "42."
field 16 5 A 20 line=205
field 16 26 $ 12 line=206
field 16 39 $ 12 line=207
field 16 52 $ 12 protected line=208
field 16 65 $ 12 protected line=209
text 17 1 "43."
field 17 5 A 20 line=210
field 17 26 $ 12 line=211
field 17 39 $ 12 line=212
field 17 52 $ 12 protected line=213
field 17 65 $ 12 protected line=214
text 18 1 "44."
field 18 5 A 20 line=215
field 18 26 $ 12 line=216
field 18 39 $ 12 line=217
field 18 52 $ 12 protected line=218
field 18 65 $ 12 protected line=219
text 19 1 "45."
field 19 5 A 20 line=220
field 19 26 $ 12 line=221
field 19 39 $ 12 line=222
field 19 52 $ 12 protected line=223
field 19 65 $ 12 protected line=224
text 21 5 "Columns (d) and (e) add up into line 2 of the gain adjustment schedule."
