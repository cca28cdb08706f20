' The first error in the text is the one reported, as a compiler reading the text once does:
' a syntax error before an invalid character, an unterminated string or a bad number is
' reported with its own number, line and column, and these still come first when they are
' met first.
Out.Print "compiled"
'@CODE x = 1\ny = 2\nz = (3 +\nw = 4 @
'@ERROR
'@ERRCOL
'@CODE x = 1\ny = 2 $\nz = (3 +
'@ERROR
'@ERRCOL
'@CODE If x Then\n  y = 1\n  z = "open\nw = 2
'@ERROR
'@ERRCOL
'@CODE Sub S(a, b)\nEnd Sub\nS(1, 2)\nx = 12abc
'@ERROR
'@ERRCOL
'@CODE x = 1 y @
'@ERRCOL
'@CODE x = @ +
'@ERRCOL
'@CODE For i = 1 To\nx = #99/99/2000#
'@ERROR
'@ERRCOL
'@CODE x = "@" ' @ in a comment
'@CODE Sub T\n  Dim q\n  q = 1 +\nEnd Sub\nx = &HFFFFFFFFF
'@ERROR
'@ERRCOL
'@EVAL 1 2 @
'@EVAL (1 @ 2
'@EXEC If x Then\nx = "abc
'@ERROR
'@EXEC Select Case 1\nCase 1 To 2 ~\nEnd Select
'@ERROR
'@ERRCOL
