# California capital gain and loss adjustment (Schedule D (540)): the sales whose California
# basis differs from the federal one, worked out again with California amounts; the difference
# between the California and the federal capital gain or loss becomes Schedule CA line 13.
# Fixed binding, laid out in code (layout=coded): the lines follow one another without gaps.
form 16 name=gain_adjustment size=170 layout=coded

page 1
text 2 2 title "Part I  Sales whose California basis differs from the federal basis"
text 3 5 "(a) Description"
text 3 24 "(b) Sales price"
text 3 40 "(c) Cost/basis"
text 3 56 "(d) Loss"
text 3 69 "(e) Gain"
text 4 2 " 1"
field 4 5 A 20 line=0 name=FirstDescription
field 4 26 $ 12 line=1 name=FirstPrice
field 4 39 $ 12 line=2
field 4 52 $ 12 protected line=3
field 4 65 $ 12 protected line=4
field 5 5 A 20 line=5
field 5 26 $ 12 line=6
field 5 39 $ 12 line=7
field 5 52 $ 12 protected line=8
field 5 65 $ 12 protected line=9
field 6 5 A 20 line=10 name=ThirdDescription
field 6 26 $ 12 line=11
field 6 39 $ 12 line=12
field 6 52 $ 12 protected line=13
field 6 65 $ 12 protected line=14
text 7 2 " 2 From basis difference schedules (F6)"
field 7 44 A 1 support=23 string="2" line=15 name=BasisSchedules
field 7 52 $ 12 protected line=16 name=SchedulesLoss
field 7 65 $ 12 protected line=17 name=SchedulesGain
text 8 2 " 3 Partnerships, S corporations, trusts"
field 8 52 $ 12 line=18 name=PassThroughLoss
field 8 65 $ 12 line=19 name=PassThroughGain
text 10 2 title "Part II  California capital gain or loss"
text 11 2 " 4 Total gains: add column (e)"
field 11 65 $ 12 protected line=20 name=TotalGains
text 12 2 " 5 Total losses: add column (d)"
field 12 65 $ 12 protected line=21 name=TotalLosses
text 13 2 " 6 California capital loss carryover from 1993"
field 13 65 $ 12 line=22 name=Carryover
text 14 2 " 7 Line 5 plus line 6"
field 14 65 $ 12 protected line=23 name=LossesWithCarryover
text 15 2 " 8 Net gain or (loss): line 4 less line 7"
field 15 65 $ 12 protected line=24 name=NetGain
text 16 2 " 9 Loss allowed: at most $3,000 ($1,500 married separately)"
field 16 65 $ 12 protected line=25 name=LossAllowed
text 17 2 "10 Federal capital gain or (loss), Form 1040 line 13"
field 17 65 $ 12 line=26 name=FederalAmount
text 18 2 "11 California gain or (loss): line 8 gain or line 9 loss"
field 18 65 $ 12 protected line=27 name=CaliforniaAmount
text 19 2 "12 Subtraction: line 10 above line 11 (Schedule CA, B)"
field 19 65 $ 12 protected line=28 name=Subtraction
text 20 2 "13 Addition: line 11 above line 10 (Schedule CA, C)"
field 20 65 $ 12 protected line=29 name=Addition
