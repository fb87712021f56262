# Schedule D-1, sales of business property, laid out after the paper schedule with California
# amounts: Part I the property held more than one year, Part II the ordinary gains and
# losses, Part III the depreciation recapture of up to four properties (more go on Schedule D-1
# attachments, one per property, which compare their California and federal gain). The
# ordinary gain of Part II less the federal one, with the attachments' differences, becomes
# Schedule CA line 14. Fixed binding (layout=fixed), so that the lines the computation names
# are checked like the main forms'.
form 17 name=schedule_d1 size=410 layout=fixed

page 1
text 2 2 title "Part I  Property held more than 1 year (section 1231)"
text 3 5 "(a) Description of property, (b) date acquired, (c) date sold"
text 4 12 "(d) Sales price"
text 4 28 "(e) Depreciation"
text 4 45 "(f) Basis"
text 4 58 "(g) Loss"
text 4 71 "(h) Gain"
text 5 2 " 1"
field 5 5 A 20 line=0 name=FirstSaleDescription
text 5 27 "Acquired"
field 5 36 A 8 string="MDY" line=1
text 5 46 "Sold"
field 5 51 A 8 string="MDY" line=2
field 6 15 $ 12 line=3 name=FirstSalePrice
field 6 28 $ 12 line=4
field 6 41 $ 12 line=5
field 6 54 $ 12 protected line=6
field 6 67 $ 12 protected line=7
field 7 5 A 20 line=8
text 7 27 "Acquired"
field 7 36 A 8 string="MDY" line=9
text 7 46 "Sold"
field 7 51 A 8 string="MDY" line=10
field 8 15 $ 12 line=11
field 8 28 $ 12 line=12
field 8 41 $ 12 line=13
field 8 54 $ 12 protected line=14
field 8 67 $ 12 protected line=15
text 9 2 " 2 Gain from installment sales (FTB 3805E)"
field 9 67 $ 12 line=16 name=InstallmentGain
text 10 2 " 3 Gain from like-kind exchanges"
field 10 67 $ 12 line=17 name=ExchangeGain
text 11 2 " 4 Section 1231 casualty or theft"
field 11 54 $ 12 line=18 name=CasualtyLoss
field 11 67 $ 12 line=19 name=CasualtyGain
text 12 2 " 5 Add lines 1 through 4"
field 12 54 $ 12 protected line=20 name=PartOneLoss
field 12 67 $ 12 protected line=21 name=PartOneGain
text 13 2 " 6 Combine columns (g) and (h) of line 5"
field 13 67 $ 12 protected line=22 name=PartOneNet
text 15 2 "A gain on line 6 is a capital gain (capital gain adjustment schedule, line 3);"
text 16 2 "a loss goes to Part II, line 8."

page 2
text 2 2 title "Part II  Ordinary gains and losses"
text 3 5 "(a) Description of property, (b) date acquired, (c) date sold"
text 4 12 "(d) Sales price"
text 4 28 "(e) Depreciation"
text 4 45 "(f) Basis"
text 4 58 "(g) Loss"
text 4 71 "(h) Gain"
text 5 2 " 7"
field 5 5 A 20 line=23 name=FirstOrdinaryDescription
text 5 27 "Acquired"
field 5 36 A 8 string="MDY" line=24
text 5 46 "Sold"
field 5 51 A 8 string="MDY" line=25
field 6 15 $ 12 line=26 name=FirstOrdinaryPrice
field 6 28 $ 12 line=27
field 6 41 $ 12 line=28
field 6 54 $ 12 protected line=29
field 6 67 $ 12 protected line=30
field 7 5 A 20 line=31
text 7 27 "Acquired"
field 7 36 A 8 string="MDY" line=32
text 7 46 "Sold"
field 7 51 A 8 string="MDY" line=33
field 8 15 $ 12 line=34
field 8 28 $ 12 line=35
field 8 41 $ 12 line=36
field 8 54 $ 12 protected line=37
field 8 67 $ 12 protected line=38
text 9 2 " 8 Loss, if any, from line 6"
field 9 54 $ 12 protected line=39 name=PartOneLossCarried
text 10 2 " 9 Gain from Part III, line 31"
field 10 67 $ 12 protected line=40 name=RecaptureGain
text 11 2 "10 Ordinary gain from installment sales"
field 11 67 $ 12 line=41 name=FirstOrdinaryGain
text 12 2 "11 Ordinary gain from like-kind exchanges"
field 12 67 $ 12 line=42
text 13 2 "12 Recapture of section 179 expense"
field 13 67 $ 12 line=43 name=LastOrdinaryGain
text 14 2 "13 Add lines 7 through 12"
field 14 54 $ 12 protected line=44 name=PartTwoLoss
field 14 67 $ 12 protected line=45 name=PartTwoGain
text 15 2 "14 Combine columns (g) and (h) of line 13"
field 15 67 $ 12 protected line=46 name=PartTwoNet

page 3
text 2 2 title "Part III  Gain from disposition of depreciable property"
text 3 2 "Property"
text 3 40 "A"
text 3 53 "B"
text 3 66 "C"
text 3 79 "D"
text 4 2 "20 Gross sales price"
text 5 2 "21 Cost or other basis"
text 6 2 "22 Depreciation allowed"
text 7 2 "23 Adjusted basis"
text 8 2 "24 Total gain"
field 4 29 $ 12 line=47 name=FirstPropertyPrice
field 5 29 $ 12 line=48
field 6 29 $ 12 line=49
field 7 29 $ 12 protected line=50
field 8 29 $ 12 protected line=51
field 4 42 $ 12 line=52
field 5 42 $ 12 line=53
field 6 42 $ 12 line=54
field 7 42 $ 12 protected line=55
field 8 42 $ 12 protected line=56
field 4 55 $ 12 line=57
field 5 55 $ 12 line=58
field 6 55 $ 12 line=59
field 7 55 $ 12 protected line=60
field 8 55 $ 12 protected line=61
field 4 68 $ 12 line=62
field 5 68 $ 12 line=63
field 6 68 $ 12 line=64
field 7 68 $ 12 protected line=65
field 8 68 $ 12 protected line=66
text 10 2 "30 Total gains of all properties: add line 24, A through D"
field 10 68 $ 12 protected line=67 name=PropertyGains
text 11 2 "31 Depreciation recapture of all properties (to line 9)"
field 11 68 $ 12 line=68 name=Recapture
text 12 2 "More properties: Schedule D-1 attachments (F6)"
field 12 68 A 1 support=18 string="D-1" line=69 name=Attachments
text 14 2 title "California adjustment (Schedule CA line 14)"
text 15 2 "15 California ordinary gain or (loss) from line 14"
field 15 68 $ 12 protected line=70 name=CaliforniaOrdinary
text 16 2 "16 Federal ordinary gain or (loss), Form 4797 Part II"
field 16 68 $ 12 line=71 name=FederalOrdinary
text 17 2 "17 Attachments: California less federal gain"
field 17 68 $ 12 protected line=72 name=AttachmentDifference
text 18 2 "18 Subtraction: line 16 above line 15 plus line 17 (B)"
field 18 68 $ 12 protected line=73 name=Subtraction
text 19 2 "19 Addition: line 15 plus line 17 above line 16 (C)"
field 19 68 $ 12 protected line=74 name=Addition
