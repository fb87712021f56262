# Excess SDI (or VPDI) worksheet: state disability insurance withheld above the 1994 maximum by
# more than one employer, per person. The total becomes the excess SDI line of the main form.
# Fixed binding (layout=fixed), so that the lines the computation names are checked like the
# main forms': seven amounts one after the other, 28 bytes.
form 27 name=excess_sdi_form size=28 layout=fixed
page 1
text 3 5 title "EXCESS SDI (OR VPDI) WORKSHEET"
text 5 5 "Complete only if you had two or more employers in 1994 and your"
text 6 5 "wages from all of them were more than $31,767."
text 8 5 "Your SDI"
text 9 5 "1  SDI (or VPDI) withheld by all your employers ......."
field 9 64 $ 12 line=0 name=YourWithheld
text 10 5 "2  Maximum SDI for 1994 ..............................."
field 10 64 $ 12 protected line=1 name=YourMaximum
text 11 5 "3  Excess SDI withheld: line 1 less line 2 ............"
field 11 64 $ 12 protected line=2 name=YourExcess
text 13 5 "Spouse's SDI"
text 14 5 "4  SDI (or VPDI) withheld by all spouse's employers ..."
field 14 64 $ 12 line=3 name=SpouseWithheld
text 15 5 "5  Maximum SDI for 1994 ..............................."
field 15 64 $ 12 protected line=4 name=SpouseMaximum
text 16 5 "6  Excess SDI withheld: line 4 less line 5 ............"
field 16 64 $ 12 protected line=5 name=SpouseExcess
text 19 5 "7  Total excess SDI: line 3 plus line 6 ..............."
field 19 64 $ 12 protected line=6 name=Total
