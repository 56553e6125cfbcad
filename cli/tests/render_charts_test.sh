#!/usr/bin/env bash
# vellit render draws every chart, tree and board kind, and reports each kind's empty
# diagram on standard error with status 1.
source "$(dirname "$0")/test_helpers.sh"

# kind|source (\n for line feeds)|a piece of the SVG it must contain
drawn=(
  'pie|pie title Pets\n"Dogs" : 386\n"Cats" : 85.5|>Dogs (81.9%)</text>'
  'gantt|gantt\nDesign :d1, 2024-01-01, 5d\nBuild :after d1, 1w|>01-01</text>'
  'quadrant|quadrantChart\nx-axis Low --> High\nA: [0.5, 0.5]|>Low → High</text>'
  'timeline|timeline\n2020 : launch|class="tm-mermaid__timeline-period"'
  'gitGraph|gitGraph\ncommit id: "a1"\nbranch dev\ncommit|>dev</text>'
  'venn|venn\nA\nB\nintersect A, B: z|>z</text>'
  'mindmap|%% notes\nmindmap\n  root((Root))\n    A|<ellipse stroke="#f97316"'
  'kanban|kanban\n  Todo\n    t1[Write]@{ priority: High }|fill="#ef4444"'
  'treeview|treeview\nsrc\n  main[main.cpp]|>main.cpp</text>'
  'swimlane|swimlane\nlane User\n  Ask\n  Answer|marker-end="url(#tm-mmd-sl-'
)
for entry in "${drawn[@]}"; do
  IFS='|' read -r kind source expected <<<"$entry"
  printf '%b\n' "$source" >"$work/$kind.mmd"
  out=$("$vellit" render "$work/$kind.mmd") || fail "$kind: render failed"
  [[ $out == '<svg xmlns="http://www.w3.org/2000/svg" class="tm-mermaid__svg"'*'</svg>' ]] || fail "$kind: not one SVG document"
  [[ $out == *"$expected"* ]] || fail "$kind: missing $expected"
done

# kind|source|message
empty=(
  'pie|pie title Nothing|No data found in pie chart.'
  'gantt|gantt\ntitle Nothing|No tasks found in gantt diagram.'
  'quadrant|quadrantChart\ntitle Only|Empty quadrant chart.'
  'timeline|timeline\ntitle Nothing|No time periods found in timeline.'
  'gitGraph|gitGraph\nbranch dev|No commits found in git graph.'
  'venn|venn\ntitle Nothing|No sets found in venn diagram.'
  'mindmap|mindmap|No nodes found in mindmap.'
  'kanban|kanban|No columns found in kanban board.'
  'treeview|treeview|No nodes found in treeview.'
  'swimlane|swimlane\nlane Empty|No lanes or steps found in swimlane.'
)
for entry in "${empty[@]}"; do
  IFS='|' read -r kind source message <<<"$entry"
  printf '%b\n' "$source" | "$vellit" render - >"$work/stdout" 2>"$work/stderr"
  status=$?
  [ "$status" -eq 1 ] || fail "$kind: empty diagram exited $status"
  grep -qF "$message" "$work/stderr" || fail "$kind: message '$message' not on standard error"
  [ ! -s "$work/stdout" ] || fail "$kind: output written for an empty diagram"
done

finish
