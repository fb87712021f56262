# Estimated tax payments: what was paid toward 1994 tax before the return. The total becomes the
# estimated payments line of the main form, and every amount also reaches Form 5805.
# Fixed binding (layout=fixed), so that the lines the computation names are checked like the
# main forms': seven amounts one after the other, 28 bytes.
form 26 name=estimated_payments_form size=28 layout=fixed
page 1
text 3 5 title "1994 ESTIMATED TAX PAYMENTS"
text 5 5 "Amounts credited to 1994 estimated tax"
text 7 5 "A  Overpayment from the 1993 return applied to 1994 ..."
field 7 64 $ 12 line=0 name=AmountA
text 8 5 "B  Other payment of 1994 estimated tax ................"
field 8 64 $ 12 line=1 name=AmountB
text 10 5 "Installments paid"
text 12 5 "1  First installment (due 04/15/94) ..................."
field 12 64 $ 12 line=2 name=FirstInstallment
text 13 5 "2  Second installment (due 06/15/94) .................."
field 13 64 $ 12 line=3
text 14 5 "3  Third installment (due 09/15/94) ..................."
field 14 64 $ 12 line=4
text 15 5 "4  Fourth installment (due 01/18/95) .................."
field 15 64 $ 12 line=5
text 18 5 "Total estimated tax payments (to the return) .........."
field 18 64 $ 12 protected line=6 name=Total
text 20 5 "Enter the dates of the payments on Form 5805 when you figure a penalty."
