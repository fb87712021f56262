# Schedule P (540NR), Alternative Minimum Tax and Credit Limitations - Nonresidents or
# Part-Year Residents, laid out after the 1994 paper schedule. Parts I and II are Schedule
# P (540)'s; Part III prorates: the regular tax at the California ratio of Form 540NR and
# the tentative minimum tax at the ratio of the California-source alternative minimum
# taxable income (the 540NR AMT worksheet hangs on line 27) to the whole. The three credits
# that Form 540NR prorates come from its lines 31 to 33 at the California ratio. Fixed
# binding; a "C" marks a computed line F9 may override.
form 20 name=schedule_p_nr size=1004 layout=fixed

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
text 3 3 "15  Taxable income from Form 540NR ......................"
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

page 4
text 2 3 title "Part III  Alternative Minimum Tax"
text 3 3 "21  Exemption amount (reduced above the phase-out start)"
text 3 61 "C"
field 3 64 $ 12 line=35 name=Exemption
text 4 3 "22  Line 20 less line 21 ................................"
field 4 64 $ 12 protected line=36 name=AmtiLessExemption
text 5 3 "23  Tentative minimum tax on all AMTI: line 22 times 8.5%"
field 5 64 $ 12 protected line=37 name=TentativeMinimumTax
text 6 3 "24  Tax: Form 540NR line 22 plus line 28 ................"
field 6 64 $ 12 protected line=38 name=RegularTaxBeforeProration
text 7 3 "25  California ratio from Form 540NR line 25, percent ...."
field 7 69 % 7 protected line=39 name=CaliforniaRatio
text 8 3 "26  Regular tax: line 24 times line 25 .................."
field 8 64 $ 12 protected line=40 name=RegularTax
text 9 3 "27  California-source AMTI (F6: 540NR AMT worksheet) ...."
field 9 64 $ 12 support=21 line=41 name=CaliforniaSourceAmti
text 10 3 "28  Alternative minimum taxable income from line 20 ....."
field 10 64 $ 12 protected line=42 name=TotalAmti
text 11 3 "29  Line 27 divided by line 28, percent ................."
field 11 69 % 7 protected line=43 name=MinimumTaxRatio
text 12 3 "30  California tentative minimum tax: line 23 x line 29 ."
field 12 64 $ 12 protected line=44 name=CaliforniaMinimumTax
text 13 3 "31  Alternative minimum tax: line 30 less line 26 ......."
text 13 61 "C"
field 13 64 $ 12 line=45 name=MinimumTax
text 14 3 "32  Line 26 less line 30 ................................"
field 14 64 $ 12 protected line=46 name=RegularOverMinimum
text 15 3 "33  Exemption credits (not more than line 32) ..........."
field 15 64 $ 12 protected line=47 name=ExemptionCredits

page 5
text 2 3 title "Part IV  Credits that Reduce Tax"
text 3 3 "34  Tax from Form 540NR line 29 ........................."
field 3 64 $ 12 protected line=48 name=TaxBeforeCredits
text 4 3 "35  Tentative minimum tax from line 30 .................."
field 4 64 $ 12 protected line=49 name=MinimumTaxForCredits
text 5 3 "36  Line 34 less line 35 (the excess tax) ..............."
field 5 64 $ 12 protected line=50 name=ExcessTax
text 6 3 title "Section A  Credits that reduce the excess tax"
text 7 2 "Line Code Credit"
text 7 22 "(a) Amount"
text 7 36 "(b) Used"
text 7 50 "(c) Balance"
text 7 64 "(d) Carryover"
text 8 2 "37 170 JT CSTDY HOH"
field 8 22 $ 12 protected line=51 name=FirstCreditRow
field 8 36 $ 12 protected line=52
field 8 50 $ 12 protected line=53
field 8 64 $ 12 protected line=54
text 9 2 "38 173 DEP PARENT"
field 9 22 $ 12 protected line=55
field 9 36 $ 12 protected line=56
field 9 50 $ 12 protected line=57
field 9 64 $ 12 protected line=58
text 10 2 "39 163 SR HOH"
field 10 22 $ 12 protected line=59
field 10 36 $ 12 protected line=60
field 10 50 $ 12 protected line=61
field 10 64 $ 12 protected line=62
text 11 2 "40 162 INMATE LABOR"
field 11 22 $ 12 line=63
field 11 36 $ 12 protected line=64
field 11 50 $ 12 protected line=65
field 11 64 $ 12 protected line=66
text 12 2 "41 166 JOBS"
field 12 22 $ 12 line=67
field 12 36 $ 12 protected line=68
field 12 50 $ 12 protected line=69
field 12 64 $ 12 protected line=70
text 13 2 "42 160 LOW-EMS VHCL"
field 13 22 $ 12 line=71
field 13 36 $ 12 protected line=72
field 13 50 $ 12 protected line=73
field 13 64 $ 12 protected line=74
text 14 2 "43 169 E/Z EMPLE"
field 14 22 $ 12 line=75
field 14 36 $ 12 protected line=76
field 14 50 $ 12 protected line=77
field 14 64 $ 12 protected line=78
text 15 2 "44 184 POLTCL CTB"
field 15 22 $ 12 line=79
field 15 36 $ 12 protected line=80
field 15 50 $ 12 protected line=81
field 15 64 $ 12 protected line=82
text 16 2 "45 161 YNG INFNT CO"
field 16 22 $ 12 line=83
field 16 36 $ 12 protected line=84
field 16 50 $ 12 protected line=85
field 16 64 $ 12 protected line=86
text 17 2 "46 171 R/S CO"
field 17 22 $ 12 line=87
field 17 36 $ 12 protected line=88
field 17 50 $ 12 protected line=89
field 17 64 $ 12 protected line=90
text 18 2 "47 191 R/S LG EMPLR"
field 18 22 $ 12 line=91
field 18 36 $ 12 protected line=92
field 18 50 $ 12 protected line=93
field 18 64 $ 12 protected line=94
text 19 2 "48 194 R/S EMPLE VN"
field 19 22 $ 12 line=95
field 19 36 $ 12 protected line=96
field 19 50 $ 12 protected line=97
field 19 64 $ 12 protected line=98
text 20 2 "49 182 NRG CSRV CO"
field 20 22 $ 12 line=99
field 20 36 $ 12 protected line=100
field 20 50 $ 12 protected line=101
field 20 64 $ 12 protected line=102
text 21 2 "50 186 RES RNT/FARM"
field 21 22 $ 12 line=103
field 21 36 $ 12 protected line=104
field 21 50 $ 12 protected line=105
field 21 64 $ 12 protected line=106
text 22 2 "51 190 CHLDCARE CTR"
field 22 22 $ 12 line=107
field 22 36 $ 12 protected line=108
field 22 50 $ 12 protected line=109
field 22 64 $ 12 protected line=110

page 6
text 2 3 title "Part IV  Section A (continued)"
text 3 2 "Line Code Credit"
text 3 22 "(a) Amount"
text 3 36 "(b) Used"
text 3 50 "(c) Balance"
text 3 64 "(d) Carryover"
text 4 2 "52 174 RCYCL EQUIP"
field 4 22 $ 12 line=111
field 4 36 $ 12 protected line=112
field 4 50 $ 12 protected line=113
field 4 64 $ 12 protected line=114
text 5 2 "53 197 CHILD ADOPT"
field 5 22 $ 12 line=115
field 5 36 $ 12 protected line=116
field 5 50 $ 12 protected line=117
field 5 64 $ 12 protected line=118
text 6 2 "54"
field 6 5 A 12 line=119 name=FirstWriteInName
field 6 18 I 3 line=120
field 6 22 $ 12 line=121
field 6 36 $ 12 protected line=122
field 6 50 $ 12 protected line=123
field 6 64 $ 12 protected line=124
text 7 2 "55"
field 7 5 A 12 line=125
field 7 18 I 3 line=126
field 7 22 $ 12 line=127
field 7 36 $ 12 protected line=128
field 7 50 $ 12 protected line=129
field 7 64 $ 12 protected line=130
text 8 2 "56"
field 8 5 A 12 line=131
field 8 18 I 3 line=132
field 8 22 $ 12 line=133
field 8 36 $ 12 protected line=134
field 8 50 $ 12 protected line=135
field 8 64 $ 12 protected line=136
text 9 2 "57"
field 9 5 A 12 line=137
field 9 18 I 3 line=138
field 9 22 $ 12 line=139
field 9 36 $ 12 protected line=140
field 9 50 $ 12 protected line=141
field 9 64 $ 12 protected line=142
text 10 2 "58 176 E/Z HIRE/USE"
field 10 22 $ 12 line=143
field 10 36 $ 12 protected line=144
field 10 50 $ 12 protected line=145
field 10 64 $ 12 protected line=146
text 11 2 "59 177 P/A HIRE/USE"
field 11 22 $ 12 line=147
field 11 36 $ 12 protected line=148
field 11 50 $ 12 protected line=149
field 11 64 $ 12 protected line=150
text 12 2 "60 159 LARZ HRE/USE"
field 12 22 $ 12 line=151
field 12 36 $ 12 protected line=152
field 12 50 $ 12 protected line=153
field 12 64 $ 12 protected line=154
text 13 2 "61 180 SLR NRG CO"
field 13 22 $ 12 line=155
field 13 36 $ 12 protected line=156
field 13 50 $ 12 protected line=157
field 13 64 $ 12 protected line=158
text 14 2 "62 181 COM SLR NRG"
field 14 22 $ 12 line=159
field 14 36 $ 12 protected line=160
field 14 50 $ 12 protected line=161
field 14 64 $ 12 protected line=162
text 15 2 "63 196 COMSLR EL CO"
field 15 22 $ 12 line=163
field 15 36 $ 12 protected line=164
field 15 50 $ 12 protected line=165
field 15 64 $ 12 protected line=166
text 16 2 "64 183 RESEARCH"
field 16 22 $ 12 line=167
field 16 36 $ 12 protected line=168
field 16 50 $ 12 protected line=169
field 16 64 $ 12 protected line=170
text 17 2 "65 185 ORPHN DRG CO"
field 17 22 $ 12 line=171
field 17 36 $ 12 protected line=172
field 17 50 $ 12 protected line=173
field 17 64 $ 12 protected line=174
text 18 2 "66 172 LOW-INC HOUS"
field 18 22 $ 12 line=175
field 18 36 $ 12 protected line=176
field 18 50 $ 12 protected line=177
field 18 64 $ 12 protected line=178
text 19 2 "67 188 PRIOR YR AMT"
field 19 22 $ 12 line=179
field 19 36 $ 12 protected line=180
field 19 50 $ 12 protected line=181
field 19 64 $ 12 protected line=182

page 7
text 2 3 title "Section B  Credits that may reduce tax below the tentative minimum tax"
text 3 2 "Line Code Credit"
text 3 22 "(a) Amount"
text 3 36 "(b) Used"
text 3 50 "(c) Balance"
text 3 64 "(d) Carryover"
text 4 2 "68 176 E/Z HIRE/USE"
field 4 22 $ 12 line=183 name=SecondGroupFirstRow
field 4 36 $ 12 protected line=184
field 4 50 $ 12 protected line=185
field 4 64 $ 12 protected line=186
text 5 2 "69 177 P/A HIRE/USE"
field 5 22 $ 12 line=187
field 5 36 $ 12 protected line=188
field 5 50 $ 12 protected line=189
field 5 64 $ 12 protected line=190
text 6 2 "70 159 LARZ HRE/USE"
field 6 22 $ 12 line=191
field 6 36 $ 12 protected line=192
field 6 50 $ 12 protected line=193
field 6 64 $ 12 protected line=194
text 7 2 "71 180 SLR NRG CO"
field 7 22 $ 12 line=195
field 7 36 $ 12 protected line=196
field 7 50 $ 12 protected line=197
field 7 64 $ 12 protected line=198
text 8 2 "72 181 COM SLR NRG"
field 8 22 $ 12 line=199
field 8 36 $ 12 protected line=200
field 8 50 $ 12 protected line=201
field 8 64 $ 12 protected line=202
text 9 2 "73 196 COMSLR EL CO"
field 9 22 $ 12 line=203
field 9 36 $ 12 protected line=204
field 9 50 $ 12 protected line=205
field 9 64 $ 12 protected line=206
text 10 2 "74 183 RESEARCH"
field 10 22 $ 12 line=207
field 10 36 $ 12 protected line=208
field 10 50 $ 12 protected line=209
field 10 64 $ 12 protected line=210
text 11 2 "75 185 ORPHN DRG CO"
field 11 22 $ 12 line=211
field 11 36 $ 12 protected line=212
field 11 50 $ 12 protected line=213
field 11 64 $ 12 protected line=214
text 12 2 "76 172 LOW-INC HOUS"
field 12 22 $ 12 line=215
field 12 36 $ 12 protected line=216
field 12 50 $ 12 protected line=217
field 12 64 $ 12 protected line=218
text 13 2 "77 187 OTHER ST TAX"
field 13 22 $ 12 line=219
field 13 36 $ 12 protected line=220
field 13 50 $ 12 protected line=221
field 13 64 $ 12 protected line=222
text 15 3 title "Section C  Credits that may reduce the alternative minimum tax"
text 16 2 "Line Code Credit"
text 16 22 "(a) Amount"
text 16 36 "(b) Used"
text 16 50 "(c) Balance"
text 16 64 "(d) Carryover"
text 17 2 "78 180 SLR NRG CO"
field 17 22 $ 12 protected line=223 name=ThirdGroupFirstRow
field 17 36 $ 12 protected line=224
field 17 50 $ 12 protected line=225
field 17 64 $ 12 protected line=226
text 18 2 "79 181 COM SLR NRG"
field 18 22 $ 12 protected line=227
field 18 36 $ 12 protected line=228
field 18 50 $ 12 protected line=229
field 18 64 $ 12 protected line=230
text 20 3 "80  Alternative minimum tax after credits (Form 540NR line 41)"
field 20 64 $ 12 protected line=231 name=MinimumTaxAfterCredits
