/*
 * Checks how language names resolve, what the language picker lists, and how highlightCode splits
 * code into styled pieces, and fuzzes highlightCode with random text. Most cases compare against
 * token lists: readHighlighted parses the returned HTML back into pairs of class and text, where
 * an empty class marks text left unwrapped. The random test does not look at tokens; it checks
 * only that the visible text of the HTML is byte for byte the input, in every picker language.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/highlighted_html.hpp"
#include "vellit/highlight.hpp"

namespace {

using vellit::highlightCode;
using vellit::resolveLanguage;
using vellit::testing::readHighlighted;
using vellit::testing::Tokens;

TEST(ResolveLanguage, TrimsLowerCasesAndFollowsAliases) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "plaintext"},           {"   ", "plaintext"},     {"javascript", "javascript"},
      {" JavaScript\n", "javascript"}, {"js", "javascript"}, {"JSX", "javascript"},
      {"ts", "typescript"},        {"tsx", "typescript"},   {"py", "python"},
      {"sh", "bash"},              {"zsh", "bash"},         {"shell", "shell"},
      {"cs", "csharp"},            {"C#", "csharp"},        {"yml", "yaml"},
      {"htm", "html"},             {"less", "scss"},        {"text", "plaintext"},
      {"txt", "plaintext"},        {"xml", "xml"},          {"mermaid", "plaintext"},
      {"cpp", "plaintext"},        {"t s", "plaintext"},    {"\u00A0ts\u3000", "typescript"},
      {"\u212Aotlin", "plaintext"},
  };
  for (const auto& [value, id] : cases) {
    SCOPED_TRACE(value);
    EXPECT_EQ(resolveLanguage(value), id);
  }
}

// Each entry is written as id=label; so any reorder, rename, addition or removal changes the
// string.
TEST(CodeLanguages, ListsThePickerInOrder) {
  std::string listed;
  for (const auto& language : vellit::codeLanguages()) listed += std::string(language.id) + "=" + std::string(language.label) + ";";
  EXPECT_EQ(listed,
            "plaintext=Plain text;javascript=JavaScript;typescript=TypeScript;json=JSON;html=HTML;css=CSS;scss=SCSS;"
            "python=Python;bash=Shell;sql=SQL;csharp=C#;java=Java;go=Go;rust=Rust;xml=XML;yaml=YAML;");
}

// The language is passed to highlightCode as written, so aliases such as "js" are allowed. tokens
// is the expected sequence of pairs of class and text.
struct TokenCase {
  const char* language;
  const char* text;
  Tokens tokens;
};

// ASSERT here returns only from this helper, so one bad case does not stop the others. On failure
// the highlighter runs again only to print the raw HTML.
void expectTokens(const TokenCase& c) {
  SCOPED_TRACE(std::string(c.language) + ": " + c.text);
  const auto tokens = readHighlighted(highlightCode(c.text, c.language));
  ASSERT_TRUE(tokens.has_value()) << highlightCode(c.text, c.language);
  EXPECT_EQ(*tokens, c.tokens);
}

// Traced from the cases: a name is a function only when "(" follows it directly ("foo (" stays
// plain). "1x" gives the number 1 and a plain x. "interface" is a keyword in TypeScript but not in
// JavaScript. Unclosed strings and block comments run to the end of the input. In CSS "#ff8800" is
// a number but "#zz" is not, and "1.2.3" is one number. In SQL, "'it''s'" comes out as two
// adjacent strings. In Go, 'c' is not a string.
TEST(HighlightCode, RuleDrivenLanguages) {
  const TokenCase cases[] = {
      {"javascript", "const x = 0x1F; // hi",
       {{"keyword", "const"}, {"", " x = "}, {"number", "0x1F"}, {"", "; "}, {"comment", "// hi"}}},
      {"js", R"(s = "a\"b" + 'c')", {{"", "s = "}, {"string", R"("a\"b")"}, {"", " + "}, {"string", "'c'"}}},
      {"js", "x = 'open\nstill", {{"", "x = "}, {"string", "'open\nstill"}}},
      {"js", "s = `a${b}` /* c */ d", {{"", "s = "}, {"string", "`a${b}`"}, {"", " "}, {"comment", "/* c */"}, {"", " d"}}},
      {"js", "foo( foo (", {{"function", "foo"}, {"", "( foo ("}}},
      {"js", "a = b / c // d\n/* open", {{"", "a = b / c "}, {"comment", "// d"}, {"", "\n"}, {"comment", "/* open"}}},
      {"js", "return null ?? undefined", {{"keyword", "return"}, {"", " "}, {"boolean", "null"}, {"", " ?? "}, {"boolean", "undefined"}}},
      {"js", "$el _x1 x1 1x", {{"", "$el _x1 x1 "}, {"number", "1"}, {"", "x"}}},
      {"typescript", "interface A { readonly n: number }",
       {{"keyword", "interface"}, {"", " A { "}, {"keyword", "readonly"}, {"", " n: number }"}}},
      {"javascript", "interface", {{"", "interface"}}},
      {"json", R"({"a": [1.5e3, true, null], "f": g(x)})",
       {{"", "{"}, {"attr", R"("a")"}, {"", ": ["}, {"number", "1.5e3"}, {"", ", "}, {"boolean", "true"}, {"", ", "},
        {"boolean", "null"}, {"", "], "}, {"attr", R"("f")"}, {"", ": "}, {"function", "g"}, {"", "(x)}"}}},
      {"css", "a { color: #ff8800; width: 12px; } /* c */ #zz 1.2.3 1e10",
       {{"", "a { color: "}, {"number", "#ff8800"}, {"", "; width: "}, {"number", "12"}, {"", "px; } "},
        {"comment", "/* c */"}, {"", " #zz "}, {"number", "1.2.3"}, {"", " "}, {"number", "1e10"}}},
      {"scss", "$gap: 4px; // note", {{"", "$gap: "}, {"number", "4"}, {"", "px; "}, {"comment", "// note"}}},
      {"python", "# c\ndef f(self): return None",
       {{"comment", "# c"}, {"", "\n"}, {"keyword", "def"}, {"", " "}, {"function", "f"}, {"", "("}, {"keyword", "self"},
        {"", "): "}, {"keyword", "return"}, {"", " "}, {"boolean", "None"}}},
      {"bash", "echo \"$HOME\" #ff", {{"keyword", "echo"}, {"", " "}, {"string", "\"$HOME\""}, {"", " "}, {"comment", "#ff"}}},
      {"shell", "fi # x", {{"keyword", "fi"}, {"", " "}, {"comment", "# x"}}},
      {"yaml", "key: 'v' # c\nn: 0X1f",
       {{"attr", "key"}, {"", ": "}, {"string", "'v'"}, {"", " "}, {"comment", "# c"}, {"", "\n"}, {"attr", "n"}, {"", ": "},
        {"number", "0X1f"}}},
      {"sql", "select SELECT null -- c\n'it''s'",
       {{"keyword", "select"}, {"", " "}, {"keyword", "SELECT"}, {"", " "}, {"keyword", "null"}, {"", " "}, {"comment", "-- c"},
        {"", "\n"}, {"string", "'it'"}, {"string", "'s'"}}},
      {"go", "func main() { s := `raw` + 'c' }",
       {{"keyword", "func"}, {"", " "}, {"function", "main"}, {"", "() { s := "}, {"string", "`raw`"}, {"", " + 'c' }"}}},
      {"rust", "fn f() -> Self { let s = 'a'; }",
       {{"keyword", "fn"}, {"", " "}, {"function", "f"}, {"", "() -> "}, {"keyword", "Self"}, {"", " { "}, {"keyword", "let"},
        {"", " s = 'a'; }"}}},
      {"csharp", "public record R(string S);",
       {{"keyword", "public"}, {"", " "}, {"keyword", "record"}, {"", " "}, {"function", "R"}, {"", "("}, {"keyword", "string"},
        {"", " S);"}}},
      {"java", "final var x = nil;", {{"keyword", "final"}, {"", " "}, {"keyword", "var"}, {"", " x = "}, {"boolean", "nil"}, {"", ";"}}},
      {"js", "s = \"end\\", {{"", "s = "}, {"string", "\"end\\"}}},
  };
  for (const auto& c : cases) expectTokens(c);
}

// A space after "<" still opens a tag, but "<3", "<>" and a lone "<" do not, so that line stays
// plain. An unquoted attribute value counts as a string. Named, decimal and hex entities are
// numbers, while a bare "&" or "&nope" without ";" stays plain. With an unclosed quote, the quote
// is plain text and the rest is read as further attributes. A newline can separate a tag name from
// its attributes.
TEST(HighlightCode, Markup) {
  const TokenCase cases[] = {
      {"html", "<div class=\"a\" id='b'>hi</div>",
       {{"punct", "<"}, {"tag", "div"}, {"", " "}, {"attr", "class"}, {"", "="}, {"string", "\"a\""}, {"", " "}, {"attr", "id"},
        {"", "="}, {"string", "'b'"}, {"punct", ">"}, {"", "hi"}, {"punct", "</"}, {"tag", "div"}, {"punct", ">"}}},
      {"html", "< div>", {{"punct", "<"}, {"", " "}, {"tag", "div"}, {"punct", ">"}}},
      {"html", "a <!-- c --> b <!-- open", {{"", "a "}, {"comment", "<!-- c -->"}, {"", " b "}, {"comment", "<!-- open"}}},
      {"html", "<br/><input disabled value = \"x\">",
       {{"punct", "<"}, {"tag", "br"}, {"punct", "/"}, {"punct", ">"}, {"punct", "<"}, {"tag", "input"}, {"", " "},
        {"attr", "disabled"}, {"", " "}, {"attr", "value"}, {"", " = "}, {"string", "\"x\""}, {"punct", ">"}}},
      {"html", "<a href=x data-n=\"1\">", 
       {{"punct", "<"}, {"tag", "a"}, {"", " "}, {"attr", "href"}, {"", "="}, {"string", "x"}, {"", " "}, {"attr", "data-n"},
        {"", "="}, {"string", "\"1\""}, {"punct", ">"}}},
      {"html", "1 < 2 && <3> <> <", {{"", "1 < 2 && <3> <> <"}}},
      // a ">" inside a quoted value does not end the tag; an unclosed quote hides none
      {"html", "<p title=\"a>b\">", {{"punct", "<"}, {"tag", "p"}, {"", " "}, {"attr", "title"}, {"", "="}, {"string", "\"a>b\""}, {"punct", ">"}}},
      {"html", "<p title=\"a>b", {{"punct", "<"}, {"tag", "p"}, {"", " "}, {"attr", "title"}, {"", "=\""}, {"attr", "a"}, {"punct", ">"}, {"", "b"}}},
      {"html", "a &amp; b &#169; &#x1F600; & c &nope", {{"", "a "}, {"number", "&amp;"}, {"", " b "}, {"number", "&#169;"}, {"", " "},
        {"number", "&#x1F600;"}, {"", " & c &nope"}}},
      {"xml", "<ns:item xml:lang='en'/>",
       {{"punct", "<"}, {"tag", "ns:item"}, {"", " "}, {"attr", "xml:lang"}, {"", "="}, {"string", "'en'"}, {"punct", "/"}, {"punct", ">"}}},
      {"html", "<div\nclass", {{"punct", "<"}, {"tag", "div"}, {"", "\n"}, {"attr", "class"}}},
  };
  for (const auto& c : cases) expectTokens(c);
}

// Forms of single languages that a programmer expects read as that language reads them.
// Strings and comments end where they end: none runs on past its closing mark.
TEST(HighlightCode, LanguageForms) {
  // SQL keywords and booleans match in any case. Python triple quotes may contain either quote and
  // newlines. In bash, "#" after "$", inside "${" or inside a word is not a comment. A JSON string
  // before ":" is an attr and any other is a string. A YAML "|" block is one string up to the
  // first less indented line, "#" without a space before it is not a comment, and anchors, aliases
  // and tags are keywords. In C#, a verbatim "@" string ignores backslashes and doubles quotes,
  // while "$" strings honour backslashes. In JavaScript, "/" after "(" opens a regex string, while
  // after a name it is division.
  const TokenCase cases[] = {
      {"sql", "Select * FROM t WHERE a IS NOT NULL AND b = TRUE",
       {{"keyword", "Select"}, {"", " * "}, {"keyword", "FROM"}, {"", " t "}, {"keyword", "WHERE"}, {"", " a "}, {"keyword", "IS"},
        {"", " "}, {"keyword", "NOT"}, {"", " "}, {"keyword", "NULL"}, {"", " "}, {"keyword", "AND"}, {"", " b = "},
        {"boolean", "TRUE"}}},
      {"python", "s = \"\"\"He said \"hi\" and 'bye'\n\"\"\" # done",
       {{"", "s = "}, {"string", "\"\"\"He said \"hi\" and 'bye'\n\"\"\""}, {"", " "}, {"comment", "# done"}}},
      {"python", "x = '''it's''' + ''", {{"", "x = "}, {"string", "'''it's'''"}, {"", " + "}, {"string", "''"}}},
      {"bash", "echo $# ${#a[@]} $? a#b # real",
       {{"keyword", "echo"}, {"", " $# ${#a[@]} $? a#b "}, {"comment", "# real"}}},
      {"json", R"({"k": "v", "n": {"m": ["x", "y"]}})",
       {{"", "{"}, {"attr", R"("k")"}, {"", ": "}, {"string", R"("v")"}, {"", ", "}, {"attr", R"("n")"}, {"", ": {"},
        {"attr", R"("m")"}, {"", ": ["}, {"string", R"("x")"}, {"", ", "}, {"string", R"("y")"}, {"", "]}}"}}},
      {"yaml", "- name: it's here # note\n  ref: *base\n  base: &base x\n  t: !!str 1",
       {{"", "- "}, {"attr", "name"}, {"", ": it's here "}, {"comment", "# note"}, {"", "\n  "}, {"attr", "ref"}, {"", ": "},
        {"keyword", "*base"}, {"", "\n  "}, {"attr", "base"}, {"", ": "}, {"keyword", "&base"}, {"", " x\n  "}, {"attr", "t"},
        {"", ": "}, {"keyword", "!!str"}, {"", " "}, {"number", "1"}}},
      {"yaml", "run: |\n  echo 'a # b\n  true\nnext: 1",
       {{"attr", "run"}, {"", ": "}, {"string", "|\n  echo 'a # b\n  true"}, {"", "\n"}, {"attr", "next"}, {"", ": "}, {"number", "1"}}},
      {"yaml", "url: http://x#y", {{"attr", "url"}, {"", ": http://x#y"}}},
      {"csharp", R"(var p = @"C:\dir\" + $"{a}\"" + @"say ""hi""";)",
       {{"keyword", "var"}, {"", " p = "}, {"string", R"(@"C:\dir\")"}, {"", " + "}, {"string", R"($"{a}\"")"}, {"", " + "},
        {"string", R"(@"say ""hi""")"}, {"", ";"}}},
      {"csharp", R"($@"{x}\" x)", {{"string", R"($@"{x}\")"}, {"", " x"}}},
      {"js", "s.replace(/\"/g, '') / 2 // c",
       {{"", "s."}, {"function", "replace"}, {"", "("}, {"string", "/\"/g"}, {"", ", "}, {"string", "''"}, {"", ") / "},
        {"number", "2"}, {"", " "}, {"comment", "// c"}}},
      {"js", "a = b / c / d", {{"", "a = b / c / d"}}},
  };
  for (const auto& c : cases) expectTokens(c);
}

// Plain text escapes only "<", ">" and "&"; quotes pass through. An unknown language such as "cpp"
// behaves like plaintext, and empty input gives empty output.
TEST(HighlightCode, PlainTextIsOnlyEscaped) {
  EXPECT_EQ(highlightCode("if (a < b && c > d) // x", "plaintext"), "if (a &lt; b &amp;&amp; c &gt; d) // x");
  EXPECT_EQ(highlightCode("const \"q\" 'q'", "cpp"), "const \"q\" 'q'");
  EXPECT_EQ(highlightCode("", "js"), "");
}

// Random text over an alphabet rich in everything the tokenizers react to, in every
// language: the text content of the result is always exactly the input.
TEST(HighlightCode, KeepsEveryCharacterOfAnyText) {
  // The pieces include markup and comment marks, quotes, escapes, entity text, keywords from
  // several languages, non-ASCII text and bytes that are not valid UTF-8. The output must carry
  // all of them through unchanged.
  static constexpr std::string_view kPieces[] = {
      "<", ">", "/", "!", "-", "--", "<!--", "-->", "/*", "*/", "//", "#", "=", "\"", "'", "`", "\\", "&", "&amp;",
      " ", "\n", "\t", "(", "0x", "0", "7", "f", ".", "_", "$", "a", "Z", ":", "if", "null", "select", "div", "class",
      "é", "\u00A0", "😀", "\xFF", "\xC3", "\0",
  };
  // A fixed seed makes every run draw the same texts, so a failure can be reproduced.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
  // From 0 to 60 pieces per text, so the empty text is covered too.
  std::uniform_int_distribution<int> length(0, 60);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kPieces[pick(random)];
    // Only picker ids are used here, so aliases and unknown names are not fuzzed.
    for (const auto& language : vellit::codeLanguages()) {
      const std::string html = highlightCode(text, language.id);
      // highlightedText returns the text content of the HTML with entities read back, or nothing
      // when the HTML cannot be read.
      const auto shown = vellit::testing::highlightedText(html);
      // ASSERT stops at the first failing text, reporting the language and the HTML for the
      // failing case.
      ASSERT_TRUE(shown.has_value()) << language.id << ": " << html;
      ASSERT_EQ(*shown, text) << language.id;
    }
  }
}

}  // namespace
