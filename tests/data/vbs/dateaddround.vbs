' DateAdd rounds a count that is not whole to the nearest whole count (half to even), for
' every interval, and takes a count given as text or Currency the same way.
Dim d
d = DateSerial(2021, 3, 5) + TimeSerial(10, 0, 0)
Out.Print DateAdd("d", 1.7, d) & " | " & DateAdd("d", 1.2, d) & " | " & DateAdd("d", -1.7, d) & " | " & DateAdd("d", 0.4, d)
Out.Print DateAdd("d", 2.5, d) & " | " & DateAdd("d", 3.5, d) & " | " & DateAdd("d", -0.5, d) & " | " & DateAdd("d", -1.5, d)
Out.Print DateAdd("m", 1.6, d) & " | " & DateAdd("yyyy", -0.9, d) & " | " & DateAdd("q", 0.51, d) & " | " & DateAdd("ww", 1.5, d)
Out.Print DateAdd("h", 1.5, d) & " | " & DateAdd("n", 29.99, d) & " | " & DateAdd("s", -0.6, d) & " | " & DateAdd("w", 2.7, d) & " | " & DateAdd("y", 1.5, d)
Out.Print DateAdd("d", "1.7", d) & " | " & DateAdd("d", CCur(2.6), d) & " | " & DateAdd("d", CSng(0.75), d)
