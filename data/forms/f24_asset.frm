# Depreciation asset, one copy per asset of a business (FTB 3885A's asset columns): what the
# asset cost, what was taken before 1994, the method and life, and the California depreciation
# or amortization for 1994. Methods: 1 150% declining balance, half-year; 2 200% declining
# balance, half-year; 3 straight line, mid-month; 4 straight line, half-year; 5 straight line;
# 6 125% declining balance; 7 150% declining balance; 8 amortization at the rate entered.
# The depreciation statement prints these lines by index, so their order is fixed (layout=fixed).
# A "C" three columns left of a computed line marks a value the user may override with F9.
form 24 name=depreciation_asset size=76 layout=fixed
page 1
text 3 5 title "CALIFORNIA DEPRECIATION OR AMORTIZATION OF ONE ASSET"
text 5 5 "(a) Description of property"
field 5 40 A 20 line=0 name=Description
text 6 5 "(b) Date placed in service (MM/DD/YY)"
field 6 64 A 8 string="MDY" line=1 name=InService
text 7 5 "(c) Cost or other basis ..............................."
field 7 64 $ 12 line=2 name=Cost
text 8 5 "(d) Depreciation or amortization before 1994 .........."
field 8 64 $ 12 line=3 name=PriorDepreciation
text 10 5 "Depreciation"
text 11 5 "    Method number (1 to 8, see below) ................."
field 11 64 I 1 line=4 name=Method
text 12 5 "(e) Method ............................................"
field 12 64 A 7 protected line=5 name=MethodText
text 13 5 "(f) Life or recovery period in years ................."
field 13 64 A 4 line=6 name=RecoveryPeriod
text 14 5 "    Rate for 1994 ....................................."
text 14 61 "C"
field 14 64 % 6 line=7 name=Rate
text 15 5 "(g) Depreciation for 1994 ............................"
text 15 61 "C"
field 15 64 $ 12 line=8 name=Depreciation
text 17 5 "Amortization (method 8)"
text 18 5 "(h) Code section ......................................"
field 18 64 A 4 line=9 name=AmortizationCode
text 19 5 "(i) Amortization rate ................................"
field 19 64 % 6 line=10 name=AmortizationRate
text 20 5 "(j) Amortization for 1994 ............................"
text 20 61 "C"
field 20 64 $ 12 line=11 name=Amortization
text 22 3 "1 150DBHY 2 200DBHY 3 S/L MM 4 S/L HY 5 S/L 6 125DB 7 150DB 8 amortization"
