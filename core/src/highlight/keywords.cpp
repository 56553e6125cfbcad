// The keyword sets, as lists of words. Matching is exact and case-sensitive, except in a
// language whose keywords match in any case (SQL), where the set is in lower case.
#include <array>

#include "language_rules.hpp"

namespace vellit::highlight {

namespace {

// Each set is one string of words separated by single spaces. The script words also serve
// TypeScript, combined with kTyped.
constexpr std::string_view kScript =
    "break case catch class const continue debugger default delete do else export extends finally for function if "
    "import in instanceof let new return super switch this throw try typeof var void while with yield async await of "
    "static get set as from";

// Added to the script set for TypeScript.
constexpr std::string_view kTyped =
    "interface type enum implements namespace declare public private protected readonly abstract override satisfies "
    "keyof infer is";

constexpr std::string_view kPython =
    "and as assert async await break class continue def del elif else except finally for from global if import in is "
    "lambda nonlocal not or pass raise return try while with yield self";

constexpr std::string_view kShell =
    "if then elif else fi for while do done case esac function in select until return export local readonly declare "
    "echo cd source";

constexpr std::string_view kCSharp =
    "abstract as base bool break byte case catch char checked class const continue decimal default delegate do double "
    "else enum event explicit extern finally fixed float for foreach goto if implicit in int interface internal is lock "
    "long namespace new object operator out override params private protected public readonly ref return sbyte sealed "
    "short sizeof stackalloc static string struct switch this throw try typeof uint ulong unchecked unsafe ushort using "
    "var virtual void volatile while async await record";

constexpr std::string_view kJava =
    "abstract assert boolean break byte case catch char class const continue default do double else enum extends final "
    "finally float for goto if implements import instanceof int interface long native new package private protected "
    "public return short static strictfp super switch synchronized this throw throws transient try void volatile while "
    "var record";

constexpr std::string_view kGo =
    "break case chan const continue default defer else fallthrough for func go goto if import interface map package "
    "range return select struct switch type var";

// Both "self" and "Self" are listed because matching is case-sensitive here.
constexpr std::string_view kRust =
    "as async await break const continue crate dyn else enum extern fn for if impl in let loop match mod move mut pub "
    "ref return self Self static struct super trait type unsafe use where while";

// Kept in lower case because the SQL record sets keywordsInAnyCase, so "SELECT" in code matches
// "select" here.
constexpr std::string_view kQuery =
    "select from where insert into values update set delete create table alter drop join left right inner outer on "
    "group by order having limit offset as and or not null is in like distinct union all primary key foreign "
    "references default index view count sum avg min max";

// Case variants such as "none", "None" and "True" are listed separately because literals match
// exactly. This set is shared by every rule-driven language.
constexpr std::string_view kLiterals = "true false null undefined NaN Infinity none None True False nil";

}  // namespace

// Keywords::None maps to an empty set, so languages without keywords find no matches.
const WordSet& keywordSet(Keywords keywords) {
  // In the order of the Keywords enumeration.
  static const std::array<WordSet, 10> kSets = {
      WordSet{},
      WordSet{kScript},
      WordSet{kScript, kTyped},
      WordSet{kPython},
      WordSet{kShell},
      WordSet{kCSharp},
      WordSet{kJava},
      WordSet{kGo},
      WordSet{kRust},
      WordSet{kQuery},
  };
  // Indexed by the enum value, so the array order must match the Keywords enumeration exactly; an
  // enumerator added without an entry here would index past the array.
  return kSets[static_cast<std::size_t>(keywords)];
}

const WordSet& literalWords() {
  // A function-local static, built on the first call; C++ makes that first construction happen
  // once, even under concurrent calls.
  static const WordSet kSet{kLiterals};
  return kSet;
}

}  // namespace vellit::highlight
