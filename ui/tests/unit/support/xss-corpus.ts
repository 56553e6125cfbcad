// Known ways of smuggling script or foreign markup through an HTML filter.
// The sanitiser must leave none of them active; the browser suite also puts
// each result into a live page and checks that nothing ran.

export const XSS_CORPUS: readonly string[] = [
  '<script>window.__xss = 1</script>',
  '<SCRIPT SRC=//127.0.0.1/x.js></SCRIPT>',
  '<scr<script>ipt>window.__xss = 1</scr</script>ipt>',
  '<img src=x onerror="window.__xss = 1">',
  '<b onmouseover="window.__xss = 1" onclick=window.__xss=1>bold</b>',
  '<body onload="window.__xss = 1">',
  '<svg onload="window.__xss = 1"><circle r=4 /></svg>',
  '<svg><script>window.__xss = 1</script></svg>',
  '<svg><a xlink:href="javascript:window.__xss=1"><text>x</text></a></svg>',
  '<svg><animate onbegin="window.__xss = 1" attributeName=x dur=1s>',
  '<svg><style><img src=x onerror="window.__xss = 1"></style></svg>',
  '<math><mtext><table><mglyph><style><img src=x onerror="window.__xss = 1">',
  '<math><maction actiontype="statusline" xlink:href="javascript:window.__xss=1">x</maction></math>',
  '<a href="javascript:window.__xss=1">link</a>',
  '<a href="  javascript:window.__xss=1">link</a>',
  '<a href="JaVaScRiPt:window.__xss=1">link</a>',
  '<a href="java\tscript:window.__xss=1">link</a>',
  '<a href="java&#x09;script:window.__xss=1">link</a>',
  '<a href="&#106;&#97;&#118;&#97;&#115;&#99;&#114;&#105;&#112;&#116;&#58;window.__xss=1">link</a>',
  '<a href="&#x6A;avascript&colon;window.__xss=1">link</a>',
  '<a href="\u0001javascript:window.__xss=1">link</a>',
  '<a href="data:text/html;base64,PHNjcmlwdD53aW5kb3cuX194c3M9MTwvc2NyaXB0Pg==">link</a>',
  '<a href="vbscript:msgbox(1)">link</a>',
  '<iframe src="javascript:window.__xss=1"></iframe>',
  '<iframe srcdoc="<script>parent.__xss=1</script>"></iframe>',
  '<object data="javascript:window.__xss=1"></object>',
  '<embed src="javascript:window.__xss=1">',
  '<form action="javascript:window.__xss=1"><button>go</button></form>',
  '<input autofocus onfocus="window.__xss = 1">',
  '<details open ontoggle="window.__xss = 1">x</details>',
  '<video><source onerror="window.__xss = 1"></video>',
  '<noscript><p title="</noscript><img src=x onerror=window.__xss=1>"></noscript>',
  '<template><img src=x onerror="window.__xss = 1"></template>',
  '<textarea></textarea><img src=x onerror="window.__xss = 1"></textarea>',
  '<textarea><img src=x onerror="window.__xss = 1"></textarea>',
  '<title><img src=x onerror="window.__xss = 1"></title>',
  '<xmp><img src=x onerror="window.__xss = 1"></xmp>',
  '<noembed><img src=x onerror="window.__xss = 1"></noembed>',
  '<plaintext><img src=x onerror="window.__xss = 1">',
  '<style>@import "javascript:window.__xss=1";</style><b>x</b>',
  '<span style="background:url(javascript:window.__xss=1)">x</span>',
  '<span style="color: expression(window.__xss=1)">x</span>',
  '<span style="background-color: url(&quot;javascript:window.__xss=1&quot;)">x</span>',
  '<span style="color:red;background-image:url(//127.0.0.1/x.png)">x</span>',
  '<span style="color:re\\64">x</span>',
  '<span style="col/**/or:red;-moz-binding:url(x.xml#xss)">x</span>',
  '<div style="width: expression(window.__xss=1)">x</div>',
  '<!--<img src=x onerror="window.__xss = 1">-->',
  '<![CDATA[<img src=x onerror="window.__xss = 1">]]>',
  '<a href="#" onclick="window.__xss = 1" data-link="evil">x</a>',
  '<span class="tm-mention evil" data-mention-id="1" onclick="window.__xss = 1">@x</span>',
  '<link rel=stylesheet href="//127.0.0.1/x.css">',
  '<meta http-equiv="refresh" content="0;url=javascript:window.__xss=1">',
  '<base href="javascript:window.__xss=1//">',
  '<isindex type=image src=1 onerror=window.__xss=1>',
  '<marquee onstart="window.__xss = 1">x</marquee>',
  '<table><tr><td background="javascript:window.__xss=1">x</td></tr></table>',
  '<p><svg></p><style><a id="</style><img src=1 onerror=window.__xss=1>">',
  '<form><math><mtext></form><form><mglyph><style></math><img src onerror=window.__xss=1>',
  '<a href=x\u0000onclick=window.__xss=1>x</a>',
  // Breaking out of the text of an SVG drawing, where diagram labels and TeX text land.
  '</tspan></text><script>window.__xss = 1</script><text>',
  '"/><foreignObject><img src=x onerror="window.__xss = 1"></foreignObject><g x="',
  "'/><image href=x onerror=window.__xss=1 /><g x='",
  ']]><svg onload="window.__xss = 1">',
  '</svg><img src=x onerror="window.__xss = 1">',
  '<a href="javascript:window.__xss=1"><tspan>label</tspan></a>',
  '&lt;script&gt;window.__xss = 1&lt;/script&gt;',
  'javascript:window.__xss=1',
];

/**
 * Diagram and equation sources with a place ($) in every kind of text the
 * engine draws: node, edge and subgraph labels, notes, messages, titles,
 * members, task names, TeX \text and scripts. Each vector of the corpus goes
 * into every place; the drawing must show it as text.
 */
// prettier-ignore
export const INJECTION_SOURCES: readonly { readonly type: 'mermaid' | 'equation'; readonly template: string }[] = [
  { type: 'mermaid',  template: 'graph TD\n  A["$"] -->|$| B[$]\n  B == $ ==> C{$}\n  subgraph S [$]\n    D\n  end' },
  { type: 'mermaid',  template: 'sequenceDiagram\n  title $\n  participant A as $\n  A->>B: $\n  Note over A,B: $' },
  { type: 'mermaid',  template: 'classDiagram\n  class A {\n    <<$>>\n    +$\n  }\n  A <|-- B : $\n  note for A "$"' },
  { type: 'mermaid',  template: 'stateDiagram-v2\n  [*] --> S1 : $\n  S1 : $\n  note right of S1 : $' },
  { type: 'mermaid',  template: 'erDiagram\n  A ||--o{ B : "$"\n  A {\n    string $\n  }' },
  { type: 'mermaid',  template: 'pie title $\n  "$" : 1\n  "b" : 2' },
  { type: 'mermaid',  template: 'gantt\n  title $\n  section $\n  $ : a1, 2024-01-01, 3d' },
  { type: 'mermaid',  template: 'mindmap\n  root(($))\n    $' },
  { type: 'mermaid',  template: 'timeline\n  title $\n  section $\n  2024 : $' },
  { type: 'mermaid',  template: 'kanban\n  $\n    t1[$]' },
  { type: 'mermaid',  template: 'gitGraph\n  commit id: "$" tag: "$"\n  branch $\n  commit' },
  { type: 'mermaid',  template: 'quadrantChart\n  title $\n  x-axis $ --> b\n  quadrant-1 $\n  $: [0.3, 0.6]' },
  { type: 'mermaid',  template: 'treeview\n  $\n    $' },
  { type: 'equation', template: 'x = \\text{$} + y_{$} \\frac{$}{2}' },
];

/**
 * Markup that counts as active when it survives sanitising: a dangerous
 * element, an event-handler attribute, or an address or style that can run
 * or fetch something. Escaped text ("&lt;img onerror=…&gt;") is inert and
 * does not count.
 */
export const ACTIVE_MARKUP =
  /<(?:script|style|img|svg|math|iframe|object|embed|form|input|textarea|template|noscript|xmp|title|base|meta|link|video|source|details|marquee|body)\b|<[a-z][^>]*\son[a-z]+\s*=|<[a-z][^>]*\s(?:href|src|style|action|data)\s*=\s*["']?[^"'>]*(?:javascript:|vbscript:|data:|expression\(|url\()/i;
