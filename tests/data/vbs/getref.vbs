' GetRef: a procedure as an object, called through its default member by scripts and hosts
' alike (event handlers, callbacks); Escape and Unescape: the %XX and %uXXXX encodings.
Function Twice(n)
    Twice = n * 2
End Function
Sub Bump(ByRef n)
    n = n + 1
End Sub
Function Apply(f, v)
    Apply = f(v)
End Function
Function Hello()
    Hello = "hello"
End Function
Dim f, g, n, h
Set f = GetRef("twice")
Set g = GetRef("Bump")
n = 5
Out.Print TypeName(f) & " " & VarType(f) & " " & IsObject(f) & " " & f(21) & " " & Apply(f, 4) & " " & Apply(GetRef("Twice"), 1.5)
g n
Call g(n)
Out.Print n & " " & (f Is f) & " " & (GetRef("Twice") Is GetRef("Twice"))
Set h = GetRef("Hello")
Out.Print h & "|" & h() & "|" & Twice(f(1))
' A host keeps the reference and calls it later, as it calls an event handler.
Set Tst.Prop = GetRef("Hello")
Out.Print TypeName(Tst.Prop) & " " & Tst.Prop()
' Redefined later, the procedure taken before stays the one called.
ExecuteGlobal "Function Twice(n) : Twice = n * 3 : End Function"
Out.Print f(10) & " " & GetRef("Twice")(10)
On Error Resume Next
f 1, 2
Out.Print "two arguments: " & Err.Number
Err.Clear
Dim x : x = GetRef("nothing here")
Out.Print "unknown: " & Err.Number
Err.Clear
x = GetRef("n")
Out.Print "variable: " & Err.Number
Err.Clear
f.Twice 1
Out.Print "member: " & Err.Number
On Error GoTo 0
Out.Print Escape("a b+c/d.e_f-g*h@i") & " " & Escape("100%=€ é ü" & Chr(9) & ChrW(8364) & ChrW(65535)) & " " & Escape("") & " " & Escape(12.5)
Out.Print Unescape("a%20b%2Bc%u20AC%E9%XY%u12%25%") & " " & Unescape(Escape("São Paulo & 50% ™")) & " " & Unescape("%u0041%41%u004a")
Out.Print IsNull(Escape(Null)) & " " & IsNull(Unescape(Null)) & " " & TypeName(Escape(Empty)) & " " & Len(Unescape("%00"))
'@EVAL GetRef("Twice")(4)
'@EVAL GetRef()
'@EVAL Escape("x", "y")
'@RESET
'@EVAL TypeName(Tst.Prop)
'@EXEC x = Tst.Prop()
