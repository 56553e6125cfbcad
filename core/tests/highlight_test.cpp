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

TEST(CodeLanguages, ListsThePickerInOrder) {
  std::string listed;
  for (const auto& language : vellit::codeLanguages()) listed += std::string(language.id) + "=" + std::string(language.label) + ";";
  EXPECT_EQ(listed,
            "plaintext=Plain text;javascript=JavaScript;typescript=TypeScript;json=JSON;html=HTML;css=CSS;scss=SCSS;"
            "python=Python;bash=Shell;sql=SQL;csharp=C#;java=Java;go=Go;rust=Rust;xml=XML;yaml=YAML;");
}

struct TokenCase {
  const char* language;
  const char* text;
  Tokens tokens;
};

void expectTokens(const TokenCase& c) {
  SCOPED_TRACE(std::string(c.language) + ": " + c.text);
  const auto tokens = readHighlighted(highlightCode(c.text, c.language));
  ASSERT_TRUE(tokens.has_value()) << highlightCode(c.text, c.language);
  EXPECT_EQ(*tokens, c.tokens);
}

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
       {{"", "{"}, {"string", R"("a")"}, {"", ": ["}, {"number", "1.5e3"}, {"", ", "}, {"boolean", "true"}, {"", ", "},
        {"boolean", "null"}, {"", "], "}, {"string", R"("f")"}, {"", ": "}, {"function", "g"}, {"", "(x)}"}}},
      {"css", "a { color: #ff8800; width: 12px; } /* c */ #zz 1.2.3 1e10",
       {{"", "a { color: "}, {"number", "#ff8800"}, {"", "; width: "}, {"number", "12"}, {"", "px; } "},
        {"comment", "/* c */"}, {"", " #zz "}, {"number", "1.2.3"}, {"", " "}, {"number", "1e10"}}},
      {"scss", "$gap: 4px; // note", {{"", "$gap: "}, {"number", "4"}, {"", "px; "}, {"comment", "// note"}}},
      {"python", "# c\ndef f(self): return None",
       {{"comment", "# c"}, {"", "\n"}, {"keyword", "def"}, {"", " "}, {"function", "f"}, {"", "("}, {"keyword", "self"},
        {"", "): "}, {"keyword", "return"}, {"", " "}, {"boolean", "None"}}},
      {"bash", "echo \"$HOME\" #ff", {{"keyword", "echo"}, {"", " "}, {"string", "\"$HOME\""}, {"", " "}, {"comment", "#ff"}}},
      {"shell", "fi # x", {{"keyword", "fi"}, {"", " "}, {"comment", "# x"}}},
      {"yaml", "key: 'v' # c\nn: 0X1f", {{"", "key: "}, {"string", "'v'"}, {"", " "}, {"comment", "# c"}, {"", "\nn: "}, {"number", "0X1f"}}},
      {"sql", "select SELECT null -- c\n'it''s'",
       {{"keyword", "select"}, {"", " SELECT "}, {"keyword", "null"}, {"", " "}, {"comment", "-- c"}, {"", "\n"},
        {"string", "'it'"}, {"string", "'s'"}}},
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

TEST(HighlightCode, Markup) {
  const TokenCase cases[] = {
      {"html", "<div class=\"a\" id='b'>hi</div>",
       {{"punct", "<"}, {"tag", "div"}, {"", " "}, {"attr", "class"}, {"", "="}, {"string", "\"a\""}, {"", " "}, {"attr", "id"},
        {"", "="}, {"string", "'b'"}, {"punct", ">"}, {"", "hi"}, {"punct", "</"}, {"tag", "div"}, {"punct", ">"}}},
      {"html", "< div>", {{"punct", "<"}, {"", " "}, {"tag", "div"}, {"punct", ">"}}},
      {"html", "a <!-- c --> b <!-- open", {{"", "a "}, {"comment", "<!-- c -->"}, {"", " b "}, {"comment", "<!-- open"}}},
      {"html", "<br/><input disabled value = \"x\">",
       {{"punct", "<"}, {"tag", "br"}, {"punct", "/"}, {"punct", ">"}, {"punct", "<"}, {"tag", "input"}, {"", " disabled "},
        {"attr", "value"}, {"", " = "}, {"string", "\"x\""}, {"punct", ">"}}},
      {"html", "<a href=x data-n=\"1\">", 
       {{"punct", "<"}, {"tag", "a"}, {"", " "}, {"attr", "href"}, {"", "=x "}, {"attr", "data-n"}, {"", "="}, {"string", "\"1\""},
        {"punct", ">"}}},
      {"html", "1 < 2 && <3> <> <", {{"", "1 < 2 && <3> <> <"}}},
      {"html", "<p title=\"a>b\">", {{"punct", "<"}, {"tag", "p"}, {"", " "}, {"attr", "title"}, {"", "=\"a"}, {"punct", ">"}, {"", "b\">"}}},
      {"xml", "<ns:item xml:lang='en'/>",
       {{"punct", "<"}, {"tag", "ns:item"}, {"", " "}, {"attr", "xml:lang"}, {"", "="}, {"string", "'en'"}, {"punct", "/"}, {"punct", ">"}}},
      {"html", "<div\nclass", {{"punct", "<"}, {"tag", "div"}, {"", "\nclass"}}},
  };
  for (const auto& c : cases) expectTokens(c);
}

TEST(HighlightCode, PlainTextIsOnlyEscaped) {
  EXPECT_EQ(highlightCode("if (a < b && c > d) // x", "plaintext"), "if (a &lt; b &amp;&amp; c &gt; d) // x");
  EXPECT_EQ(highlightCode("const \"q\" 'q'", "cpp"), "const \"q\" 'q'");
  EXPECT_EQ(highlightCode("", "js"), "");
}

// Random text over an alphabet rich in everything the tokenizers react to, in every
// language: the text content of the result is always exactly the input.
TEST(HighlightCode, KeepsEveryCharacterOfAnyText) {
  static constexpr std::string_view kPieces[] = {
      "<", ">", "/", "!", "-", "--", "<!--", "-->", "/*", "*/", "//", "#", "=", "\"", "'", "`", "\\", "&", "&amp;",
      " ", "\n", "\t", "(", "0x", "0", "7", "f", ".", "_", "$", "a", "Z", ":", "if", "null", "select", "div", "class",
      "é", "\u00A0", "😀", "\xFF", "\xC3", "\0",
  };
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
  std::uniform_int_distribution<int> length(0, 60);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kPieces[pick(random)];
    for (const auto& language : vellit::codeLanguages()) {
      const std::string html = highlightCode(text, language.id);
      const auto shown = vellit::testing::highlightedText(html);
      ASSERT_TRUE(shown.has_value()) << language.id << ": " << html;
      ASSERT_EQ(*shown, text) << language.id;
    }
  }
}

}  // namespace
