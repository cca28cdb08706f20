' Scripting.Dictionary: items under unique keys in the order added, Item as the default member
' (reading a missing key adds it), Keys/Items arrays, Key renames, case-blind keys under text
' compare, For Each over the keys, and the errors of a duplicate key (457), of a missing key for
' Remove and Key (32811) and of a CompareMode change once filled (5).
Dim d, k, a
Set d = CreateObject("Scripting.Dictionary")
Out.Print TypeName(d) & " " & d.Count & " " & d.CompareMode
d.Add "b", 2
d.Add "a", "one"
d.Add 3, "three"
d("c") = 4
d.Item("b") = 20
Set d("obj") = Tst
Out.Print d.Count & " " & d("b") & " " & d.Item("a") & " " & d(3) & " " & d(3.0) & " " & d(CLng(3)) & " " & d("obj").Prop & " " & d.Exists("A") & d.Exists("a") & d.Exists("3")
a = d.Keys
Out.Print Join(a, ",") & " | " & UBound(a) & " " & TypeName(d.Items()(0)) & " " & d.Items()(1)
For Each k In d
    Out.Print "key " & k & " (" & TypeName(k) & ")"
    d.Remove k ' the walk goes on over the keys it started with
Next
Out.Print d.Count
' Reading a missing key adds it with an Empty item.
Out.Print IsEmpty(d("missing")) & " " & d.Count & " " & d.Exists("missing")
d.Key("missing") = "found"
Out.Print d.Exists("missing") & d.Exists("found") & " " & Join(d.Keys, ",")
d.RemoveAll
Out.Print d.Count
' Text compare: keys case-blind, Windows-1252 letters included; the first spelling is kept.
d.CompareMode = vbTextCompare
d.Add "Chave", 1
d.Add "AÇÃO", 2
Out.Print d("CHAVE") & " " & d("ação") & " " & d.Exists("chave") & " " & Join(d.Keys, ",")
Dim e : Set e = CreateObject("scripting.dictionary")
e.Add Empty, "empty"
e.Add Null, "null"
e.Add True, "true"
e.Add #1/2/2003#, "date"
e.Add Tst, "object"
Out.Print e(Empty) & " " & e(Null) & " " & e(True) & " " & e(37623) & " " & e(Tst) & " " & e.Exists(-1) & e.Exists(Tst.Self) & e.Count
On Error Resume Next
d.Add "chave", 3
Out.Print "duplicate: " & Err.Number & " " & Err.Description
Err.Clear
d.Remove "nothing"
Out.Print "remove missing: " & Err.Number & " " & Err.Description
Err.Clear
d.Key("nothing") = "x"
Out.Print "rename missing: " & Err.Number
Err.Clear
d.Key("chave") = "ação"
Out.Print "rename onto a key: " & Err.Number
Err.Clear
d.CompareMode = vbBinaryCompare
Out.Print "compare mode when filled: " & Err.Number & " " & d.CompareMode
Err.Clear
k = d.Key("chave")
Out.Print "read Key: " & Err.Number
Err.Clear
d.Add Array(1), 1
Out.Print "array key: " & Err.Number
Err.Clear
Set k = CreateObject("Scripting.FileSystemObject")
Out.Print "other classes: " & Err.Number
'@EVAL CreateObject("Scripting.Dictionary").Count
'@EVAL CreateObject("Scripting.Dictionary").HashVal("a")
'@EXEC Set x = CreateObject("Scripting.Dictionary") : x.CompareMode = 3 : x.Add "a", 1 : x.Add "A", 2
