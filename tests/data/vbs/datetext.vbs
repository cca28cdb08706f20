' Date and time text as scripts write it: month names in English and Portuguese, whole or
' three letters, in the usual orders; times with AM/PM; "mm/dd/yyyy" read month first only where
' day first makes no date. IsDate is True exactly for the texts CDate reads as dates.
Sub Show(t)
    Dim v
    On Error Resume Next
    v = CDate(t)
    If Err.Number <> 0 Then v = "error " & Err.Number
    On Error GoTo 0
    If IsDate(t) Then
        Out.Print "[" & t & "] " & v & " = " & CDbl(v)
    Else
        Out.Print "[" & t & "] no date: " & v
    End If
End Sub
Dim t
For Each t In Array("March 5, 2021", "5 March 2021", "5-Mar-2021", "Mar 5 2021", "5 de março de 2021", _
        "7 DE FEVEREIRO DE 1999", "dezembro 25, 2023", "25-dez-2023", "2021 Sep 30", "Oct. 1, 2021", "1 mai 2021", "01/Jan/2000")
    Show t
Next
For Each t In Array("2:30 PM", "10:30:30 AM", "12 AM", "12:15 am", "12 PM", "11:59:59 PM", "9 am", "2:30PM", "March 5, 2021 2:30 PM", "5 Mar 2021 00:00:01")
    Show t
Next
' Numbers: day first, month first only where the second number is above 12.
For Each t In Array("12/25/2023", "13/12/2023", "12/13/2023", "02/03/2023", "7-30-2024", "12/25/2023 10:30 PM", "2023/12/25")
    Show t
Next
For Each t In Array("31 April 2021", "February 29, 2023", "13/13/2023", "02/31/2023", "5 March", "March 2021", "Marc 5 2021", _
        "5 March 21", "2:30 XM", "13:00 PMx", "24:00", "Mar 5 2021 2 PM 3", "5 Mar 5 Mar", "de 5 março 2021", "")
    Show t
Next
Out.Print DateValue("5 de março de 2021 10:00 PM") & " " & TimeValue("March 5, 2021 10:00 PM") & " " & Hour(TimeValue("12:45 AM")) & " " & Hour("12:45 PM")
Out.Print DateValue("December 31, 9999") & " " & Month("1 Agosto 2020") & " " & Day("Aug 31 2020")
'@EVAL DateValue("Mar 32 2021")
'@EVAL TimeValue("25:00")
'@EVAL CDate("Feb 30, 2024")
