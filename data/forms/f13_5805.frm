# Form 5805, Underpayment of Estimated Tax by Individuals: the penalty for paying 1994 tax too
# late, by the short method or the regular method (four installments, the payments applied in
# date order, 7% a year through 1994 and 8% in 1995). Attached to the main form's penalty line,
# which receives the penalty. Fixed binding (layout=fixed), so that the lines the computation
# names are checked like the main forms'; the payment dates take 10 bytes, the dates paid 9.
# A "C" three columns left of a line marks a computed value the user may override with F9.
# The payment toward the fourth installment comes last in the record, after the lines of the
# penalty, and stands on the last page.
form 13 name=form5805 size=406 layout=fixed

page 1
text 2 2 title "UNDERPAYMENT OF ESTIMATED TAX BY INDIVIDUALS - 1994"
text 4 2 "A  Withholding spread equally over the four due dates (Y/N) ........."
field 4 72 Y 1 line=0 name=SpreadWithholding
text 5 2 "B  Required installments one quarter each (N: annualized) (Y/N) ....."
field 5 72 Y 1 line=1 name=EqualInstallments
text 6 2 "C  Figure the penalty with the short method (Y/N) ..................."
field 6 72 Y 1 line=2 name=ShortMethod
text 8 2 title "Withholding credited to each installment"
text 9 2 "Installment 1, due 04/15/94 ..............................."
text 9 62 "C"
field 9 65 $ 12 line=3 name=FirstWithholding
text 10 2 "Installment 2, due 06/15/94 ..............................."
text 10 62 "C"
field 10 65 $ 12 line=4
text 11 2 "Installment 3, due 09/15/94 ..............................."
text 11 62 "C"
field 11 65 $ 12 line=5
text 12 2 "Installment 4, due 01/18/95 (the rest of the withholding) ...."
field 12 65 $ 12 protected line=6 name=FourthWithholding
text 14 2 title "Credited on the first due date"
text 15 2 "1993 overpayment applied to 1994 estimated tax ..............."
field 15 65 $ 12 line=7 name=PriorYearCredit
text 18 2 "With the estimated tax payments attached, the 1993 overpayment"
text 19 2 "and the payments come from it: enter their dates on page 2 (the"
text 20 2 "fourth installment's on page 5)."

page 2
text 2 2 title "Estimated tax payments and the dates they were paid"
text 4 44 "Amount"
text 4 61 "Date paid"
text 5 2 "Other payment of 1994 estimated tax ....."
field 5 44 $ 12 line=8 name=OtherPayment
field 5 61 A 8 string="DT1" line=9 name=OtherPaymentDate bytes=10
text 6 2 "First installment payment ..............."
field 6 44 $ 12 line=10 name=FirstInstallmentPayment
field 6 61 A 8 string="DT1" line=11 bytes=10
text 7 2 "Second installment payment .............."
field 7 44 $ 12 line=12
field 7 61 A 8 string="DT1" line=13 bytes=10
text 8 2 "Third installment payment ..............."
field 8 44 $ 12 line=14
field 8 61 A 8 string="DT1" line=15 bytes=10
text 9 2 "Fourth installment payment: on page 5"
text 10 2 "Balance paid with the return ........."
text 10 41 "C"
field 10 44 $ 12 line=16 name=BalancePaid
field 10 61 A 8 string="DT2" line=17 name=BalanceDate
text 11 5 "(a blank date is 04/15/95)"
text 13 2 title "Other questions"
text 14 2 "D  The penalty is waived or not due: figure no penalty (Y/N) ........"
field 14 72 Y 1 line=18 name=NoPenalty
text 15 2 "E  A waiver of part of the penalty is requested (Y/N) ..............."
field 15 72 Y 1 line=19 name=PartialWaiver
text 16 2 "F  The 1993 tax was on a joint return, 1994 separate (Y/N) .........."
field 16 72 Y 1 line=20 name=JointPriorYear

page 3
text 2 2 title "Part I  Required annual payment"
text 3 2 " 1  1994 tax after credits (from the return) ................."
field 3 65 $ 12 protected line=21 name=CurrentTax
text 4 2 " 2  Line 1 times 80% ........................................."
field 4 65 $ 12 protected line=22 name=EightyPercent
text 5 2 " 3  California income tax withheld and excess SDI ............"
field 5 65 $ 12 protected line=23 name=Withholding
text 6 2 " 4  Line 1 less line 3. Less than $100: no penalty ..........."
field 6 65 $ 12 protected line=24 name=TaxLessWithholding
text 7 2 " 5  1993 tax (from your 1993 return) ........................."
field 7 65 $ 12 line=25 name=PriorYearTax
text 8 2 " 6  Required annual payment. Smaller of line 2 or line 5 ....."
field 8 65 $ 12 protected line=26 name=RequiredPayment
text 10 2 title "Part II  Short method"
text 11 2 " 7  Withholding (line 3) ....................................."
field 11 65 $ 12 protected line=27 name=ShortWithholding
text 12 2 " 8  Estimated tax payments (from the return) ................."
field 12 65 $ 12 protected line=28 name=ShortEstimatedPayments
text 13 2 " 9  Total paid. Add lines 7 and 8 ............................"
field 13 65 $ 12 protected line=29 name=ShortTotalPaid
text 14 2 "10  Underpayment. Line 6 less line 9 ........................."
field 14 65 $ 12 protected line=30 name=ShortUnderpayment
text 15 2 "11  Line 10 times .04933 ....................................."
field 15 65 $ 12 protected line=31 name=ShortPenaltyBeforeReduction
text 16 2 "12  Date the underpayment was paid (04/15/95 with the return)"
text 16 66 "C"
field 16 69 A 8 string="DT1" line=32 name=ShortDatePaid bytes=10
text 17 2 "13  Line 10 times the days paid before 04/15/95 times .00022 "
field 17 65 $ 12 protected line=33 name=ShortReduction
text 18 2 "14  Penalty. Line 11 less line 13 ............................"
field 18 65 $ 12 protected line=34 name=ShortPenalty

page 4
text 2 2 title "Part III  Regular method: figure the underpayment"
text 3 33 "(a)"
text 3 45 "(b)"
text 3 57 "(c)"
text 3 69 "(d)"
text 4 31 "04/15/94"
text 4 43 "06/15/94"
text 4 55 "09/15/94"
text 4 67 "01/18/95"
text 5 2 "15 Required installment"
text 5 26 "C"
field 5 29 $ 11 line=35 name=FirstRequiredInstallment
field 5 41 $ 11 line=36
field 5 53 $ 11 line=37
field 5 65 $ 11 protected line=38 name=FourthRequiredInstallment
text 6 2 "16 Paid and withheld"
field 6 29 $ 11 protected line=39 name=FirstPeriodPayments
field 6 41 $ 11 protected line=40
field 6 53 $ 11 protected line=41
field 6 65 $ 11 protected line=42
text 7 2 "17 Overpayment carried"
field 7 41 $ 11 protected line=43 name=SecondCarried
field 7 53 $ 11 protected line=44
field 7 65 $ 11 protected line=45
text 8 2 "18 Add lines 16 and 17"
field 8 41 $ 11 protected line=46 name=SecondAvailable
field 8 53 $ 11 protected line=47
field 8 65 $ 11 protected line=48
text 9 2 "19 Underpaid before"
field 9 41 $ 11 protected line=49 name=SecondCharged
field 9 53 $ 11 protected line=50
field 9 65 $ 11 protected line=51
text 10 2 "20 Line 18 less line 19"
field 10 29 $ 11 protected line=52 name=FirstApplied
field 10 41 $ 11 protected line=53
field 10 53 $ 11 protected line=54
field 10 65 $ 11 protected line=55
text 11 2 "   Shortfall carried"
field 11 41 $ 11 protected line=56 name=SecondShortfall
field 11 53 $ 11 protected line=57
text 12 2 "21 Underpayment"
field 12 29 $ 11 protected line=58 name=FirstUnderpayment
field 12 41 $ 11 protected line=59
field 12 53 $ 11 protected line=60
field 12 65 $ 11 protected line=61
text 13 2 "22 Overpayment"
field 13 29 $ 11 protected line=62 name=FirstOverpayment
field 13 41 $ 11 protected line=63
field 13 53 $ 11 protected line=64
field 13 65 $ 11 protected line=65
text 15 2 "Line 16 takes the payments of each period in date order: the 1993"
text 16 2 "overpayment and the first withholding on 04/15/94, the others on the"
text 17 2 "dates of pages 2 and 5. A payment after 01/18/95 counts in no column."

page 5
text 2 2 title "Part III  Regular method: figure the penalty"
text 3 33 "(a)"
text 3 45 "(b)"
text 3 57 "(c)"
text 3 69 "(d)"
text 4 31 "04/15/94"
text 4 43 "06/15/94"
text 4 55 "09/15/94"
text 4 67 "01/18/95"
text 5 2 "23 Date paid"
text 5 29 "C"
field 5 32 A 8 string="DT1" line=66 name=FirstDatePaid
text 5 41 "C"
field 5 44 A 8 string="DT1" line=67
text 5 53 "C"
field 5 56 A 8 string="DT1" line=68
text 5 65 "C"
field 5 68 A 8 string="DT1" line=69
text 6 2 "Through 12/31/94 at 7%"
text 7 2 "24 Days after due date"
field 7 37 I 3 protected line=70 name=FirstPeriodDays
field 7 49 I 3 protected line=71
field 7 61 I 3 protected line=72
text 8 2 "25 Penalty"
field 8 29 $ 11 protected line=73 name=FirstPeriodPenalty
field 8 41 $ 11 protected line=74
field 8 53 $ 11 protected line=75
text 9 2 "From 01/01/95 at 8%"
text 10 2 "26 Days in 1995"
field 10 37 I 3 protected line=76 name=SecondPeriodDays
field 10 49 I 3 protected line=77
field 10 61 I 3 protected line=78
field 10 73 I 3 protected line=79
text 11 2 "27 Penalty"
field 11 29 $ 11 protected line=80 name=SecondPeriodPenalty
field 11 41 $ 11 protected line=81
field 11 53 $ 11 protected line=82
field 11 65 $ 11 protected line=83
text 13 2 "28 Penalty. Add lines 25 and 27 (to the return) .............."
field 13 65 $ 12 protected line=84 name=TotalPenalty
text 16 2 title "Fourth installment payment"
text 18 44 "Amount"
text 18 61 "Date paid"
text 19 2 "Fourth installment payment .............."
field 19 44 $ 12 line=85 name=FourthInstallmentPayment
field 19 61 A 8 string="DT1" line=86 name=FourthInstallmentDate bytes=10
text 21 2 "Days in 1995 count from 01/01/95, in column (d) from 01/18/95."
