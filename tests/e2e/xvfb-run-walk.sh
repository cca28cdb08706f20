#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# The real zelvyn program under an Xvfb of its own, in a Portuguese session (LANG=pt_PT.UTF-8),
# on a three-page definition whose script's global statements fail as they run: the line the
# program writes for it on the standard error stream, then the walk to the end as a person
# would make it. Next runs the script's function (to page 2), Cancel asks the definition's
# question, and the key S answers it "Sim" (Yes; it does nothing on a box in English): the
# window closes, the script's FxFim leaves its mark and the exit status is 0.
#
#   xvfb-run-walk.sh ZELVYN SAMPLES-FOLDER RUN
#
# GlobalsUndefinedVariable: an Option Explicit script reads a definition variable at global
# level, before the definition's variables are defined. GlobalsMissingObject: a global statement
# makes an object this system does not have (CreateObject).
#
# Exit status: 0 passed, 1 failed, 77 skipped (no Xvfb or no xdotool on this machine).
set -euo pipefail

usage_run=RUN
# shellcheck source=xvfb-common.sh
source "$(dirname "$0")/xvfb-common.sh" "$@"

case $run in
GlobalsUndefinedVariable)
    globals=$'Option Explicit\nDim pasta\npasta = Marca'
    failing='erro 500: .+, na linha 3, coluna 1 do código: pasta = Marca\.'
    ;;
GlobalsMissingObject)
    globals=$'Dim o\nSet o = CreateObject("ZelVyn.NenhumObjeto")'
    failing='erro 429: .+, na linha 2, coluna 1 do código: Set o = CreateObject\("ZelVyn\.NenhumObjeto"\)\.'
    ;;
*)
    fail "unknown run $run"
    ;;
esac

def=$work/ZelVyn.par
{
    printf "'Nome       : ZelVyn.par\n'Tipo       : vyn\n'Data       : 2026/12/09\n"
    printf "'Versao     : 1.0\n'Descricao  : teste\n"
    cat <<'PAR'
#DEF:IDE - janela
Título                [TitVyn]=Assistente de teste
Largura               [DimX]=400
Altura                [DimY]=300
Pergunta ao cancelar  [MsgCan]=Sair do assistente?
##
#VAR:IDE
Ficheiro da marca     [Marca]="marca.txt"
##
#PAG:IDE - página 1
Id                    [IDE]=UM
##
#TRA:IDE - Seguinte: a função do script diz para onde
Botão                 [IDE]=SEG
Legenda               [DES]=Seguinte >
Posição               [POS]=250, 200
Acção                 [TRATIP]=FX
Função                [TRAFX]=Seguinte
##
#PAG:IDE - página 2
Id                    [IDE]=DOIS
##
#TRA:IDE - Cancelar: pergunta MsgCan (não é a última página)
Botão                 [IDE]=CAN
Legenda               [DES]=Cancelar
Posição               [POS]=310, 200
##
#PAG:IDE - página 3
Id                    [IDE]=TRES
##
#VBS:TX - o código
PAR
    printf '%s\n' "$globals"
    cat <<'PAR'
Function Seguinte(pagina)
  Seguinte = "DOIS"
End Function
Sub FxFim()
  Vyn.FxFicCop VynFpa, DirPgm & "/" & Marca
End Sub
##
PAR
} >"$def"

unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=pt_PT.UTF-8
start -FP "$def"
win=$(find_window '^Assistente de teste$') || fail "no wizard window"
grep -Eq -- "^zelvyn: As instruções globais do código do assistente \(zona \"VBS\"\) pararam: $failing As que se lhe seguem não correram; o assistente continua\.\$" "$work/zelvyn.log" ||
    fail "no line for the global statement that failed"
sleep 0.5
shot 1
xdotool mousemove --window "$win" 290 212 click 1
sleep 0.5
shot 2
xdotool mousemove --window "$win" 350 212 click 1
box=$(find_window '^Terminar$') || fail "Cancel asked nothing (not on page 2?)"
shot 2-terminar
timeout 10 xdotool windowfocus --sync "$box" key s || fail "could not press S on the box"
finish
[[ $status == 0 ]] || fail "exit status $status, not 0"
cmp -s "$def" "$work/marca.txt" || fail "the script's FxFim left no mark"
echo "passed: $run, exit status $status"
