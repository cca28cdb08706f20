' The subtype of arithmetic results: a Single with a Long is a Double; a Currency with a Double,
' a Single or a numeric text stays a Currency for + and -, while * and / give a Double above a
' Currency; the same inside procedures, where operands are read in place (Show).
Dim s, l, i, c, d, b
s = CSng(1.5) : l = CLng(2) : i = CInt(3) : c = CCur(1.5) : d = 2.25 : b = CByte(4)
Out.Print TypeName(s + l) & " " & TypeName(l - s) & " " & TypeName(s * l) & " " & TypeName(l / s) & " " & (s + l) & " " & (s * l)
Out.Print TypeName(s + i) & " " & TypeName(i - s) & " " & TypeName(s * b) & " " & TypeName(s / i) & " " & TypeName(s + True) & " " & TypeName(s + Empty) & " " & TypeName(s + s)
Out.Print TypeName(c + d) & " " & TypeName(d - c) & " " & TypeName(c + s) & " " & TypeName(s - c) & " " & TypeName(c + "1") & " " & (c + d) & " " & (d - c)
Out.Print TypeName(c * d) & " " & TypeName(s * c) & " " & TypeName(c / d) & " " & TypeName(c / l) & " " & TypeName(c * l) & " " & TypeName(c + l) & " " & TypeName(c * c)
' The Double is made a Currency (four decimals, half to even) before the sum.
Out.Print "" & (c + 0.00004) & " " & (c + 0.00006) & " " & (c - 0.00001) & " " & (CCur(0.0001) + 0.000051) & " " & (CCur(0.0002) - 0.000249)
Out.Print TypeName(#1/1/2024# + c) & " " & TypeName(#1/1/2024# - s) & " " & TypeName(c - #1/1/2024#)
Sub Show(a, b2)
    Dim x, y
    x = a : y = b2
    Out.Print TypeName(x + y) & " " & TypeName(x - y) & " " & TypeName(x * y) & " " & TypeName(x / y) & " " & TypeName(a + b2)
End Sub
Show s, l
Show c, d
Show d, c
Show i, s
Dim k, t
t = CSng(0)
For k = 1 To 3
    t = t + k
Next
Out.Print TypeName(t) & " " & t
t = CSng(0)
For k = 1 To 100000 Step 50000
    t = t + k
Next
Out.Print TypeName(t) & " " & t
'@EVAL CCur(1) + 1E300
'@EVAL CCur(922337203685477) + 1.5
'@EVAL CCur(9223372036) + 0.12346
'@EVAL CCur(-922337203685477) - CSng(1)
'@EVAL TypeName(CSng(1) - CLng(1))
