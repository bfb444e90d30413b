#!/usr/bin/env bash
# The packaging's files agree with each other and with the game:
#   check_packaging.sh PACKAGING_DIR METAINFO VERSION
# - the changelog is in Debian's format, its newest entry is VERSION, and its entries are the
#   metainfo's releases (version and day), newest first;
# - the copyright file is machine-readable and gives the game one licence, the metainfo's;
# - the metainfo names and sums the game up in each of the game's languages;
# - the manual page renders without man's warnings.
set -euo pipefail
dir=$1
metainfo=$2
version=$3
source_root=$(cd "$dir/.." && pwd)
failed=0
fail() {
  echo "FAILED: $*" >&2
  failed=1
}

# The changelog's entries and the metainfo's releases, as "version day" lines.
entries=$(dpkg-parsechangelog -l "$dir/changelog" --format rfc822 --all |
  awk '/^Version: / { v = $2 } /^Date: / { sub(/^Date: /, ""); print v "\t" $0 }' |
  while IFS=$'\t' read -r v d; do echo "$v $(date -u -d "$d" +%F)"; done)
releases=$(python3 - "$metainfo" <<'EOF'
import sys
import xml.etree.ElementTree as ET
for r in ET.parse(sys.argv[1]).getroot().iter("release"):
    print(r.get("version"), r.get("date"))
EOF
)
[ -n "$entries" ] || fail "the changelog has no entries"
[ "$(head -n 1 <<<"$entries" | cut -d' ' -f1)" = "$version" ] ||
  fail "the changelog's newest entry is not version $version: $(head -n 1 <<<"$entries")"
[ "$entries" = "$releases" ] ||
  fail "the changelog's entries and the metainfo's releases differ:"$'\n'"$entries"$'\n---\n'"$releases"

# One licence for the game: the copyright file's for all files, the metainfo's project licence.
python3 - "$dir/copyright" "$metainfo" <<'EOF' || failed=1
import re
import sys
import xml.etree.ElementTree as ET
text = open(sys.argv[1], encoding="utf-8").read()
paragraphs = [p for p in re.split(r"\n\s*\n", text.strip()) if p.strip()]
def fields(p):
    out, key = {}, None
    for line in p.split("\n"):
        if line[:1] in (" ", "\t"):
            if key is None:
                raise SystemExit(f"FAILED: copyright: a continuation line opens a paragraph: {line}")
            out[key] += "\n" + line
        else:
            m = re.match(r"([A-Za-z-]+):\s?(.*)$", line)
            if not m:
                raise SystemExit(f"FAILED: copyright: not a field: {line}")
            key = m.group(1)
            out[key] = m.group(2)
    return out
head, rest = fields(paragraphs[0]), [fields(p) for p in paragraphs[1:]]
if head.get("Format") != "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
    raise SystemExit("FAILED: copyright: not the machine-readable format 1.0")
files = [p for p in rest if "Files" in p]
texts = {p["License"].split("\n")[0].strip(): p for p in rest if "Files" not in p}
for p in files:
    if "Copyright" not in p or "License" not in p:
        raise SystemExit(f"FAILED: copyright: Files: {p['Files']} lacks Copyright or License")
    name = p["License"].split("\n")[0].strip()
    if name not in texts and "\n" not in p["License"]:
        raise SystemExit(f"FAILED: copyright: licence {name} has no text")
game = next(p for p in files if p["Files"].strip() == "*")["License"].strip()
project = ET.parse(sys.argv[2]).getroot().findtext("project_license")
expected = {"proprietary": "LicenseRef-proprietary"}.get(game, game)
if project != expected:
    raise SystemExit(f"FAILED: the copyright file licenses the game as {game}, the metainfo as {project}")
EOF

# Name and summary in every language the game speaks.
codes=$(sed -n '/language_codes{/,/};/p' "$source_root/src/game/language/interface_texts_table.h" |
  grep -o '"[a-z][a-z]"' | tr -d '"')
[ "$(wc -w <<<"$codes")" -ge 21 ] || fail "the game's language codes were not found"
for code in $codes; do
  [ "$code" = en ] && continue
  for tag in name summary; do
    grep -q "<$tag xml:lang=\"$code\">[^<]" "$metainfo" || fail "the metainfo has no $tag in $code"
  done
done

# The manual page as lintian reads it: no warning from man.
page=$(mktemp)
trap 'rm -f "$page"' EXIT
sed -e "s|@PROJECT_VERSION@|$version|g" -e "s|@WORKSHOP_GAMEDATA@|/usr/share/games/workshop|g" \
  "$dir/workshop.6.in" >"$page"
if grep -q '@[A-Z_]*@' "$page"; then fail "the manual page has a name left unfilled"; fi
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man warns about the manual page: $warnings"
exit "$failed"
