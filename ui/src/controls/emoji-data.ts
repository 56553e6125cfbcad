// The emoji the emoji picker offers, by category, each with the words a
// search matches.

export interface EmojiEntry {
  readonly emoji: string;
  /** Lower-case words for search. */
  readonly name: string;
}

export interface EmojiCategory {
  readonly id: string;
  readonly label: string;
  readonly emoji: readonly EmojiEntry[];
}

/** Entries from "emoji name words" pairs. */
function _entries(pairs: ReadonlyArray<readonly [string, string]>): EmojiEntry[] {
  return pairs.map(([emoji, name]) => ({ emoji, name }));
}

// prettier-ignore
export const EMOJI_CATEGORIES: readonly EmojiCategory[] = [
  { id: 'smileys', label: 'Smileys', emoji: _entries([
    ['😀', 'grinning face smile happy'], ['😃', 'smiley big eyes happy'], ['😄', 'smile grin happy'],
    ['😁', 'beaming grin'], ['😆', 'laughing squint'], ['😅', 'sweat smile relief'],
    ['😂', 'joy tears laugh'], ['🙂', 'slight smile'], ['😉', 'wink'], ['😊', 'blush smile'],
    ['😇', 'halo angel innocent'], ['🥰', 'hearts love smiling'], ['😍', 'heart eyes love'],
    ['🤩', 'star struck excited'], ['😘', 'kiss blow'], ['😋', 'yum tasty'], ['😜', 'wink tongue playful'],
    ['🤔', 'thinking hmm'], ['🤨', 'raised eyebrow skeptical'], ['😐', 'neutral face'],
    ['😴', 'sleeping tired'], ['😎', 'cool sunglasses'], ['🥳', 'party celebrate'],
    ['😕', 'confused'], ['😮', 'open mouth surprised wow'], ['😢', 'cry sad tear'],
    ['😭', 'sob crying loud'], ['😱', 'scream fear shock'], ['😤', 'triumph huff'],
    ['😡', 'angry pouting rage'], ['🤯', 'mind blown exploding'], ['🙃', 'upside down silly'],
  ]) },
  { id: 'people', label: 'People', emoji: _entries([
    ['👍', 'thumbs up yes approve like'], ['👎', 'thumbs down no dislike'], ['👌', 'ok hand perfect'],
    ['✌️', 'victory peace'], ['🤞', 'crossed fingers luck'], ['👏', 'clap applause'],
    ['🙌', 'raising hands celebrate hooray'], ['👋', 'wave hello bye'], ['🙏', 'pray please thanks folded hands'],
    ['💪', 'muscle strong flex'], ['👀', 'eyes look see'], ['🧠', 'brain think smart'],
    ['👉', 'point right'], ['👈', 'point left'], ['☝️', 'point up index'], ['👇', 'point down'],
    ['🤝', 'handshake deal agreement'], ['✍️', 'writing hand'], ['🧑‍💻', 'technologist coder developer laptop'],
    ['👩‍🏫', 'teacher'], ['🧑‍🔬', 'scientist'], ['🧑‍🎨', 'artist painter'],
  ]) },
  { id: 'nature', label: 'Nature', emoji: _entries([
    ['🐶', 'dog puppy'], ['🐱', 'cat kitten'], ['🦊', 'fox'], ['🐻', 'bear'], ['🐼', 'panda'],
    ['🐨', 'koala'], ['🦁', 'lion'], ['🐸', 'frog'], ['🐙', 'octopus'], ['🦋', 'butterfly'],
    ['🐝', 'bee honeybee'], ['🐢', 'turtle slow'], ['🌱', 'seedling sprout grow'], ['🌲', 'evergreen tree pine'],
    ['🌳', 'tree deciduous'], ['🍀', 'clover luck'], ['🌸', 'cherry blossom flower'], ['🌻', 'sunflower'],
    ['🌹', 'rose flower'], ['🌍', 'earth globe world'], ['🌙', 'moon crescent night'], ['⭐', 'star'],
    ['☀️', 'sun sunny'], ['⛅', 'cloud sun partly'], ['🌧️', 'rain cloud'], ['❄️', 'snowflake cold winter'],
    ['🌈', 'rainbow'], ['🔥', 'fire hot flame lit'], ['💧', 'droplet water'], ['🌊', 'wave ocean sea'],
  ]) },
  { id: 'food', label: 'Food', emoji: _entries([
    ['🍎', 'apple red'], ['🍋', 'lemon'], ['🍌', 'banana'], ['🍉', 'watermelon'], ['🍓', 'strawberry'],
    ['🍒', 'cherries'], ['🥑', 'avocado'], ['🥕', 'carrot'], ['🌽', 'corn'], ['🍞', 'bread'],
    ['🧀', 'cheese'], ['🍕', 'pizza'], ['🍔', 'burger hamburger'], ['🌮', 'taco'], ['🍜', 'noodles ramen'],
    ['🍣', 'sushi'], ['🍰', 'cake shortcake'], ['🍪', 'cookie'], ['🍩', 'doughnut donut'], ['🍫', 'chocolate'],
    ['☕', 'coffee hot beverage tea'], ['🍵', 'tea'], ['🍺', 'beer'], ['🍷', 'wine'], ['🥂', 'cheers toast champagne'],
  ]) },
  { id: 'activities', label: 'Activities', emoji: _entries([
    ['⚽', 'soccer football'], ['🏀', 'basketball'], ['🎾', 'tennis'], ['🏆', 'trophy win award'],
    ['🥇', 'gold medal first'], ['🎯', 'target bullseye goal'], ['🎮', 'video game controller'],
    ['🎲', 'dice game'], ['🧩', 'puzzle piece'], ['🎨', 'art palette paint'], ['🎬', 'clapper film movie'],
    ['🎵', 'music note'], ['🎸', 'guitar'], ['🎤', 'microphone sing'], ['🎉', 'party popper tada celebrate'],
    ['🎁', 'gift present'], ['🎈', 'balloon'], ['🏃', 'running run'], ['🚴', 'cycling bike'], ['🧘', 'yoga meditation'],
  ]) },
  { id: 'travel', label: 'Travel', emoji: _entries([
    ['🚗', 'car automobile'], ['🚕', 'taxi'], ['🚌', 'bus'], ['🚆', 'train'], ['✈️', 'airplane plane flight'],
    ['🚀', 'rocket launch ship'], ['🛸', 'ufo flying saucer'], ['🚲', 'bicycle bike'], ['⛵', 'sailboat boat'],
    ['🏠', 'house home'], ['🏢', 'office building'], ['🏫', 'school'], ['🏥', 'hospital'], ['🏰', 'castle'],
    ['🗺️', 'map world'], ['🧭', 'compass'], ['⛰️', 'mountain'], ['🏖️', 'beach umbrella'], ['🗽', 'statue liberty'],
  ]) },
  { id: 'objects', label: 'Objects', emoji: _entries([
    ['💡', 'bulb idea light'], ['📌', 'pushpin pin'], ['📎', 'paperclip attach'], ['📝', 'memo note write'],
    ['📄', 'page document'], ['📁', 'folder'], ['📅', 'calendar date'], ['📊', 'bar chart stats'],
    ['📈', 'chart up increase trend'], ['📉', 'chart down decrease'], ['📚', 'books library read'],
    ['🔖', 'bookmark'], ['🔍', 'magnifier search'], ['🔒', 'lock locked secure'], ['🔑', 'key'],
    ['🔧', 'wrench tool fix'], ['🔨', 'hammer tool build'], ['⚙️', 'gear settings'], ['🧪', 'test tube experiment'],
    ['💻', 'laptop computer'], ['⌨️', 'keyboard'], ['🖥️', 'desktop computer'], ['📱', 'phone mobile'],
    ['📷', 'camera photo'], ['🔔', 'bell notification'], ['📣', 'megaphone announce'], ['✉️', 'envelope mail email'],
    ['📦', 'package box'], ['💰', 'money bag'], ['⏰', 'alarm clock time'], ['⌛', 'hourglass time wait'],
  ]) },
  { id: 'symbols', label: 'Symbols', emoji: _entries([
    ['❤️', 'red heart love'], ['🧡', 'orange heart'], ['💛', 'yellow heart'], ['💚', 'green heart'],
    ['💙', 'blue heart'], ['💜', 'purple heart'], ['🖤', 'black heart'], ['💔', 'broken heart'],
    ['✅', 'check mark done yes'], ['☑️', 'check box ballot'], ['✔️', 'check mark'], ['❌', 'cross mark no wrong'],
    ['❗', 'exclamation important'], ['❓', 'question'], ['⚠️', 'warning caution'], ['🚫', 'prohibited no forbidden'],
    ['⛔', 'no entry stop'], ['💯', 'hundred perfect score'], ['✨', 'sparkles magic new'], ['⚡', 'lightning zap fast'],
    ['💬', 'speech bubble comment chat'], ['💭', 'thought bubble'], ['🔴', 'red circle'], ['🟠', 'orange circle'],
    ['🟡', 'yellow circle'], ['🟢', 'green circle'], ['🔵', 'blue circle'], ['🟣', 'purple circle'],
    ['➡️', 'right arrow'], ['⬅️', 'left arrow'], ['⬆️', 'up arrow'], ['⬇️', 'down arrow'], ['🔁', 'repeat loop'],
    ['➕', 'plus add'], ['➖', 'minus subtract'], ['♻️', 'recycle'], ['🏁', 'chequered flag finish'],
  ]) },
];

/** The entries whose search words contain every word of `query` (case-insensitive). */
export function searchEmoji(query: string): EmojiEntry[] {
  const words = query.toLowerCase().split(/\s+/).filter(Boolean);
  const all = EMOJI_CATEGORIES.flatMap((category) => category.emoji);
  if (words.length === 0) return all;
  return all.filter((entry) => words.every((word) => entry.name.includes(word)));
}
