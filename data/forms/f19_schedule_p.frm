# Schedule P (540), Alternative Minimum Tax and Credit Limitations - Residents, laid out
# after the 1994 paper schedule: the adjustments and preferences (Part I), the alternative
# minimum taxable income (Part II), the tentative and alternative minimum tax with the limit
# on exemption credits (Part III), and the credits in the order they reduce the tax (Part IV).
# Fixed binding: each credit row is amount, used, tax balance and carryover, the write-in
# rows led by the credit's name and code. A "C" marks a computed line F9 may override.
form 19 name=schedule_p size=914 layout=fixed

page 1
text 2 3 title "Part I  Adjustments and Preferences"
text 3 3 "1   Standard deduction, if you did not itemize .........."
text 3 61 "C"
field 3 64 $ 12 line=0 name=StandardDeduction
text 4 3 "    (if you did not itemize, skip lines 2 to 5)"
text 5 3 "2   Medical and dental expense .........................."
field 5 64 $ 12 line=1 name=FirstItemizedAdjustment
text 6 3 "3   Personal and real property taxes ...................."
field 6 64 $ 12 line=2
text 7 3 "4   Home mortgage interest not used to buy, build or improve"
field 7 64 $ 12 line=3
text 8 3 "5   Miscellaneous itemized deductions ..................."
field 8 64 $ 12 line=4 name=LastItemizedAdjustment
text 9 3 "6   Refund of personal and real property taxes (subtracted)"
field 9 64 $ 12 line=5 name=TaxRefund
text 10 3 "7   Investment interest expense ........................."
field 10 64 $ 12 line=6
text 11 3 "8   Post-1986 depreciation .............................."
field 11 64 $ 12 line=7
text 12 3 "9   Adjusted gain or loss ..............................."
field 12 64 $ 12 line=8
text 13 3 "10  Incentive stock options ............................."
field 13 64 $ 12 line=9
text 14 3 "11  Passive activities .................................."
field 14 64 $ 12 line=10
text 15 3 "12  Beneficiaries of estates and trusts ................."
field 15 64 $ 12 line=11 name=LastAdjustment
text 17 3 "13  Other adjustments and preferences: lines 13a to 13m on the next page"

page 2
text 2 3 title "Part I  Adjustments and Preferences (continued)"
text 3 3 "    a  Appreciated contributions ........................"
field 3 64 $ 12 line=12 name=FirstOtherAdjustment
text 4 3 "    b  Circulation expenditures ........................."
field 4 64 $ 12 line=13
text 5 3 "    c  Depletion ........................................"
field 5 64 $ 12 line=14
text 6 3 "    d  Depreciation (pre-1987) .........................."
field 6 64 $ 12 line=15
text 7 3 "    e  Installment sales ................................"
field 7 64 $ 12 line=16
text 8 3 "    f  Intangible drilling costs ........................"
field 8 64 $ 12 line=17
text 9 3 "    g  Long-term contracts .............................."
field 9 64 $ 12 line=18
text 10 3 "    h  Loss limitations ................................."
field 10 64 $ 12 line=19
text 11 3 "    i  Mining costs ....................................."
field 11 64 $ 12 line=20
text 12 3 "    j  Pollution control facilities ....................."
field 12 64 $ 12 line=21
text 13 3 "    k  Research and experimental ........................"
field 13 64 $ 12 line=22
text 14 3 "    l  Tax shelter farm activities ......................"
field 14 64 $ 12 line=23
text 15 3 "    m  Related adjustments .............................."
field 15 64 $ 12 line=24 name=LastOtherAdjustment
text 17 3 "13  Total of lines 13a through 13m ......................"
field 17 64 $ 12 protected line=25 name=OtherAdjustments
text 19 3 "14  Total adjustments and preferences: lines 1 to 13 ...."
field 19 64 $ 12 protected line=26 name=TotalAdjustments

page 3
text 2 3 title "Part II  Alternative Minimum Taxable Income"
text 3 3 "15  Taxable income from Form 540 ........................"
text 3 61 "C"
field 3 64 $ 12 line=27 name=TaxableIncome
text 4 3 "16  Net operating loss deduction (Schedule CA) .........."
text 4 61 "C"
field 4 64 $ 12 line=28 name=NolDeduction
text 5 3 "17  Itemized deductions limitation (a negative amount) .."
text 5 61 "C"
field 5 64 $ 12 line=29 name=ItemizedLimitation
text 6 3 "18  Combine lines 14 through 17 ........................."
field 6 64 $ 12 protected line=30 name=CombinedIncome
text 7 3 "19  Alternative tax net operating loss deduction ........"
field 7 64 $ 12 line=31 name=AtnolDeduction
text 8 3 "    Limit: 90% of line 18 ..............................."
field 8 64 $ 12 protected line=32 name=AtnolLimit
text 9 3 "    Allowed: the smaller of line 19 and the limit ......."
field 9 64 $ 12 protected line=33 name=AtnolAllowed
text 10 3 "20  Alternative minimum taxable income: line 18 less 19 ."
text 10 61 "C"
field 10 64 $ 12 line=34 name=Amti
text 12 3 title "Part III  Alternative Minimum Tax"
text 13 3 "21  Exemption amount (reduced above the phase-out start)"
text 13 61 "C"
field 13 64 $ 12 line=35 name=Exemption
text 14 3 "22  Line 20 less line 21 ................................"
field 14 64 $ 12 protected line=36 name=AmtiLessExemption
text 15 3 "23  Tentative minimum tax: line 22 times 8.5% ..........."
field 15 64 $ 12 protected line=37 name=TentativeMinimumTax
text 16 3 "24  Regular tax: Form 540 line 20 plus FTB 5870A tax ...."
field 16 64 $ 12 protected line=38 name=RegularTax
text 17 3 "25  Alternative minimum tax: line 23 less line 24 ......."
text 17 61 "C"
field 17 64 $ 12 line=39 name=MinimumTax
text 18 3 "26  Line 24 less line 23 ................................"
field 18 64 $ 12 protected line=40 name=RegularOverMinimum
text 19 3 "27  Exemption credits (not more than line 26) ..........."
field 19 64 $ 12 protected line=41 name=ExemptionCredits

page 4
text 2 3 title "Part IV  Credits that Reduce Tax"
text 3 3 "28  Tax from Form 540 line 24 ..........................."
field 3 64 $ 12 protected line=42 name=TaxBeforeCredits
text 4 3 "29  Tentative minimum tax from line 23 .................."
field 4 64 $ 12 protected line=43 name=MinimumTaxForCredits
text 5 3 "30  Line 28 less line 29 (the excess tax) ..............."
field 5 64 $ 12 protected line=44 name=ExcessTax
text 6 3 title "Section A  Credits that reduce the excess tax"
text 7 2 "Line Code Credit"
text 7 22 "(a) Amount"
text 7 36 "(b) Used"
text 7 50 "(c) Balance"
text 7 64 "(d) Carryover"
text 8 2 "31 170 JT CSTDY HOH"
field 8 22 $ 12 line=45 name=FirstCreditRow
field 8 36 $ 12 protected line=46
field 8 50 $ 12 protected line=47
field 8 64 $ 12 protected line=48
text 9 2 "32 173 DEP PARENT"
field 9 22 $ 12 line=49
field 9 36 $ 12 protected line=50
field 9 50 $ 12 protected line=51
field 9 64 $ 12 protected line=52
text 10 2 "33 163 SR HOH"
field 10 22 $ 12 line=53
field 10 36 $ 12 protected line=54
field 10 50 $ 12 protected line=55
field 10 64 $ 12 protected line=56
text 11 2 "34 162 INMATE LABOR"
field 11 22 $ 12 line=57
field 11 36 $ 12 protected line=58
field 11 50 $ 12 protected line=59
field 11 64 $ 12 protected line=60
text 12 2 "35 166 JOBS"
field 12 22 $ 12 line=61
field 12 36 $ 12 protected line=62
field 12 50 $ 12 protected line=63
field 12 64 $ 12 protected line=64
text 13 2 "36 160 LOW-EMS VHCL"
field 13 22 $ 12 line=65
field 13 36 $ 12 protected line=66
field 13 50 $ 12 protected line=67
field 13 64 $ 12 protected line=68
text 14 2 "37 169 E/Z EMPLE"
field 14 22 $ 12 line=69
field 14 36 $ 12 protected line=70
field 14 50 $ 12 protected line=71
field 14 64 $ 12 protected line=72
text 15 2 "38 184 POLTCL CTB"
field 15 22 $ 12 line=73
field 15 36 $ 12 protected line=74
field 15 50 $ 12 protected line=75
field 15 64 $ 12 protected line=76
text 16 2 "39 161 YNG INFNT CO"
field 16 22 $ 12 line=77
field 16 36 $ 12 protected line=78
field 16 50 $ 12 protected line=79
field 16 64 $ 12 protected line=80
text 17 2 "40 171 R/S CO"
field 17 22 $ 12 line=81
field 17 36 $ 12 protected line=82
field 17 50 $ 12 protected line=83
field 17 64 $ 12 protected line=84
text 18 2 "41 191 R/S LG EMPLR"
field 18 22 $ 12 line=85
field 18 36 $ 12 protected line=86
field 18 50 $ 12 protected line=87
field 18 64 $ 12 protected line=88
text 19 2 "42 194 R/S EMPLE VN"
field 19 22 $ 12 line=89
field 19 36 $ 12 protected line=90
field 19 50 $ 12 protected line=91
field 19 64 $ 12 protected line=92
text 20 2 "43 182 NRG CSRV CO"
field 20 22 $ 12 line=93
field 20 36 $ 12 protected line=94
field 20 50 $ 12 protected line=95
field 20 64 $ 12 protected line=96
text 21 2 "44 186 RES RNT/FARM"
field 21 22 $ 12 line=97
field 21 36 $ 12 protected line=98
field 21 50 $ 12 protected line=99
field 21 64 $ 12 protected line=100
text 22 2 "45 190 CHLDCARE CTR"
field 22 22 $ 12 line=101
field 22 36 $ 12 protected line=102
field 22 50 $ 12 protected line=103
field 22 64 $ 12 protected line=104

page 5
text 2 3 title "Part IV  Section A (continued)"
text 3 2 "Line Code Credit"
text 3 22 "(a) Amount"
text 3 36 "(b) Used"
text 3 50 "(c) Balance"
text 3 64 "(d) Carryover"
text 4 2 "46 174 RCYCL EQUIP"
field 4 22 $ 12 line=105
field 4 36 $ 12 protected line=106
field 4 50 $ 12 protected line=107
field 4 64 $ 12 protected line=108
text 5 2 "47 197 CHILD ADOPT"
field 5 22 $ 12 line=109
field 5 36 $ 12 protected line=110
field 5 50 $ 12 protected line=111
field 5 64 $ 12 protected line=112
text 6 2 "48"
field 6 5 A 12 line=113 name=FirstWriteInName
field 6 18 I 3 line=114
field 6 22 $ 12 line=115
field 6 36 $ 12 protected line=116
field 6 50 $ 12 protected line=117
field 6 64 $ 12 protected line=118
text 7 2 "49"
field 7 5 A 12 line=119
field 7 18 I 3 line=120
field 7 22 $ 12 line=121
field 7 36 $ 12 protected line=122
field 7 50 $ 12 protected line=123
field 7 64 $ 12 protected line=124
text 8 2 "50"
field 8 5 A 12 line=125
field 8 18 I 3 line=126
field 8 22 $ 12 line=127
field 8 36 $ 12 protected line=128
field 8 50 $ 12 protected line=129
field 8 64 $ 12 protected line=130
text 9 2 "51 176 E/Z HIRE/USE"
field 9 22 $ 12 line=131
field 9 36 $ 12 protected line=132
field 9 50 $ 12 protected line=133
field 9 64 $ 12 protected line=134
text 10 2 "52 177 P/A HIRE/USE"
field 10 22 $ 12 line=135
field 10 36 $ 12 protected line=136
field 10 50 $ 12 protected line=137
field 10 64 $ 12 protected line=138
text 11 2 "53 159 LARZ HRE/USE"
field 11 22 $ 12 line=139
field 11 36 $ 12 protected line=140
field 11 50 $ 12 protected line=141
field 11 64 $ 12 protected line=142
text 12 2 "54 180 SLR NRG CO"
field 12 22 $ 12 line=143
field 12 36 $ 12 protected line=144
field 12 50 $ 12 protected line=145
field 12 64 $ 12 protected line=146
text 13 2 "55 181 COM SLR NRG"
field 13 22 $ 12 line=147
field 13 36 $ 12 protected line=148
field 13 50 $ 12 protected line=149
field 13 64 $ 12 protected line=150
text 14 2 "56 196 COMSLR EL CO"
field 14 22 $ 12 line=151
field 14 36 $ 12 protected line=152
field 14 50 $ 12 protected line=153
field 14 64 $ 12 protected line=154
text 15 2 "57 183 RESEARCH"
field 15 22 $ 12 line=155
field 15 36 $ 12 protected line=156
field 15 50 $ 12 protected line=157
field 15 64 $ 12 protected line=158
text 16 2 "58 185 ORPHN DRG CO"
field 16 22 $ 12 line=159
field 16 36 $ 12 protected line=160
field 16 50 $ 12 protected line=161
field 16 64 $ 12 protected line=162
text 17 2 "59 172 LOW-INC HOUS"
field 17 22 $ 12 line=163
field 17 36 $ 12 protected line=164
field 17 50 $ 12 protected line=165
field 17 64 $ 12 protected line=166
text 18 2 "60 188 PRIOR YR AMT"
field 18 22 $ 12 line=167
field 18 36 $ 12 protected line=168
field 18 50 $ 12 protected line=169
field 18 64 $ 12 protected line=170

page 6
text 2 3 title "Section B  Credits that may reduce tax below the tentative minimum tax"
text 3 2 "Line Code Credit"
text 3 22 "(a) Amount"
text 3 36 "(b) Used"
text 3 50 "(c) Balance"
text 3 64 "(d) Carryover"
text 4 2 "61 176 E/Z HIRE/USE"
field 4 22 $ 12 line=171 name=SecondGroupFirstRow
field 4 36 $ 12 protected line=172
field 4 50 $ 12 protected line=173
field 4 64 $ 12 protected line=174
text 5 2 "62 177 P/A HIRE/USE"
field 5 22 $ 12 line=175
field 5 36 $ 12 protected line=176
field 5 50 $ 12 protected line=177
field 5 64 $ 12 protected line=178
text 6 2 "63 159 LARZ HRE/USE"
field 6 22 $ 12 line=179
field 6 36 $ 12 protected line=180
field 6 50 $ 12 protected line=181
field 6 64 $ 12 protected line=182
text 7 2 "64 180 SLR NRG CO"
field 7 22 $ 12 line=183
field 7 36 $ 12 protected line=184
field 7 50 $ 12 protected line=185
field 7 64 $ 12 protected line=186
text 8 2 "65 181 COM SLR NRG"
field 8 22 $ 12 line=187
field 8 36 $ 12 protected line=188
field 8 50 $ 12 protected line=189
field 8 64 $ 12 protected line=190
text 9 2 "66 196 COMSLR EL CO"
field 9 22 $ 12 line=191
field 9 36 $ 12 protected line=192
field 9 50 $ 12 protected line=193
field 9 64 $ 12 protected line=194
text 10 2 "67 183 RESEARCH"
field 10 22 $ 12 line=195
field 10 36 $ 12 protected line=196
field 10 50 $ 12 protected line=197
field 10 64 $ 12 protected line=198
text 11 2 "68 185 ORPHN DRG CO"
field 11 22 $ 12 line=199
field 11 36 $ 12 protected line=200
field 11 50 $ 12 protected line=201
field 11 64 $ 12 protected line=202
text 12 2 "69 172 LOW-INC HOUS"
field 12 22 $ 12 line=203
field 12 36 $ 12 protected line=204
field 12 50 $ 12 protected line=205
field 12 64 $ 12 protected line=206
text 13 2 "70 187 OTHER ST TAX"
field 13 22 $ 12 line=207
field 13 36 $ 12 protected line=208
field 13 50 $ 12 protected line=209
field 13 64 $ 12 protected line=210
text 15 3 title "Section C  Credits that may reduce the alternative minimum tax"
text 16 2 "Line Code Credit"
text 16 22 "(a) Amount"
text 16 36 "(b) Used"
text 16 50 "(c) Balance"
text 16 64 "(d) Carryover"
text 17 2 "71 180 SLR NRG CO"
field 17 22 $ 12 protected line=211 name=ThirdGroupFirstRow
field 17 36 $ 12 protected line=212
field 17 50 $ 12 protected line=213
field 17 64 $ 12 protected line=214
text 18 2 "72 181 COM SLR NRG"
field 18 22 $ 12 protected line=215
field 18 36 $ 12 protected line=216
field 18 50 $ 12 protected line=217
field 18 64 $ 12 protected line=218
text 20 3 "73  Alternative minimum tax after credits (Form 540 line 35)"
field 20 64 $ 12 protected line=219 name=MinimumTaxAfterCredits
