// The age gate's own texts in every language of the game: a parent reads what they confirm in
// their own language. A code without a row (none chosen yet) uses English.
#pragma once

#include <array>
#include <string_view>

#include "game/language/interface_texts_table.h"

namespace wk::game {

// Holds one language's wording for the age gate, and age_texts_for picks the row for a language
// code. The window takes its explanation and the wheel its title by the code in
// globals().current_mod, while a check at compile time keeps the table in step with
// language_codes. The members are views of string literals, which live as long as the program, so
// nothing here is copied or freed.
struct AgeTexts {
  // The key of the row, compared as a whole with entries of language_codes and with the code given
  // to age_texts_for.
  std::string_view lang;
  // Wrapped to 840 wide and fitted into a box 170 high by the window, so a much longer translation
  // has to share the same space.
  std::string_view explanation;
  // Hebrew and Korean use the same word here and in ok, so a label alone does not tell which
  // button it belongs to.
  std::string_view confirm;
  std::string_view privacy;
  // The title above the wheel, not a year itself; it is rendered at the large title size with a
  // wrapping width of 300.
  std::string_view year;
  // This and cancel label the wheel's two buttons, which stand side by side in boxes of 150 by 60,
  // so short words fit best.
  std::string_view ok;
  std::string_view cancel;
};

// English must stay first, because age_texts_for falls back to entry 0. Values are matched to
// fields by position and all have the same type, so swapping two of them still compiles and shows
// the wrong text. The size is written out: a new language needs both its row and a larger count,
// as too many rows do not compile.
inline constexpr std::array<AgeTexts, 21> age_texts{{
    {"en",
     "Before your kids begin playing, we require an adult to configure the appropriate setting. "
     "Please select your birth year to confirm your status as an adult.",
     "Confirm", "Privacy policy", "Year", "OK", "Cancel"},
    {"de",
     "Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die "
     "entsprechenden Einstellungen vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren "
     "Status als Erwachsener zu bestätigen.",
     "Bestätigen", "Datenschutzerklärung", "Jahr", "OK", "Abbrechen"},
    {"es",
     "Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la "
     "configuración apropiada. Por favor, seleccione su año de nacimiento para confirmar su "
     "estatus de adulto.",
     "Confirmar", "Políticas de privacidad", "Año", "OK", "Cancelar"},
    {"fr",
     "Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les "
     "paramètres appropriés. Veuillez sélectionner votre année de naissance pour confirmer votre "
     "statut d'adulte.",
     "Confirmer", "Politique de confidentialité", "Année", "D'accord", "Annuler"},
    {"it",
     "Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri "
     "l'impostazione appropriata. Seleziona il tuo anno di nascita per confermare il tuo status "
     "di adulto.",
     "Conferma", "Informativa privacy", "Anno", "OK", "Annulla"},
    {"pl",
     "Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie "
     "ustawienia. Proszę wybrać rok urodzenia, aby potwierdzić swój status dorosłego.",
     "Potwierdź", "Polityka prywatności", "Rok", "OK", "Anuluj"},
    {"pt",
     "Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração "
     "apropriada. Por favor, selecione seu ano de nascimento para confirmar seu status de "
     "adulto.",
     "Confirmar", "Política de privacidade", "Ano", "OK", "Cancelar"},
    {"ru",
     "Прежде чем ваши дети начнут играть, взрослому нужно выбрать подходящие настройки. "
     "Пожалуйста, укажите год своего рождения, чтобы подтвердить, что вы взрослый.",
     "Подтвердить", "Политика конфиденциальности", "Год", "ОК", "Отмена"},
    {"ar",
     "قبل أن يبدأ أطفالك اللعب، نحتاج إلى شخص بالغ لضبط الإعدادات المناسبة. يُرجى اختيار سنة "
     "ميلادك لتأكيد أنك شخص بالغ.",
     "تأكيد", "سياسة الخصوصية", "السنة", "حسنًا", "إلغاء"},
    {"fa",
     "پیش از آنکه کودکانتان بازی را شروع کنند، لازم است یک بزرگسال تنظیمات مناسب را انجام دهد. "
     "لطفاً سال تولد خود را انتخاب کنید تا بزرگسال بودنتان تأیید شود.",
     "تأیید", "سیاست حفظ حریم خصوصی", "سال", "باشه", "لغو"},
    {"he",
     "לפני שהילדים שלכם מתחילים לשחק, מבוגר צריך לקבוע את ההגדרות המתאימות. אנא בחרו את שנת "
     "הלידה שלכם כדי לאשר שאתם מבוגרים.",
     "אישור", "מדיניות פרטיות", "שנה", "אישור", "ביטול"},
    {"hi",
     "आपके बच्चों के खेलना शुरू करने से पहले, किसी वयस्क को सही सेटिंग चुननी होगी। वयस्क होने की "
     "पुष्टि के लिए कृपया अपना जन्म वर्ष चुनें।",
     "पुष्टि करें", "गोपनीयता नीति", "वर्ष", "ठीक है", "रद्द करें"},
    {"id",
     "Sebelum anak-anak Anda mulai bermain, orang dewasa perlu memilih pengaturan yang sesuai. "
     "Silakan pilih tahun lahir Anda untuk memastikan bahwa Anda sudah dewasa.",
     "Konfirmasi", "Kebijakan privasi", "Tahun", "OK", "Batal"},
    {"ja",
     "お子さまが遊びはじめる前に、大人の方による設定が必要です。大人であることを確認するため、"
     "生まれた年を選んでください。",
     "確認", "プライバシーポリシー", "年", "OK", "キャンセル"},
    {"ko",
     "아이가 게임을 시작하기 전에 어른이 알맞은 설정을 해 주어야 합니다. 어른임을 확인하기 위해 "
     "태어난 연도를 선택해 주세요.",
     "확인", "개인정보 처리방침", "연도", "확인", "취소"},
    {"ro",
     "Înainte ca cei mici să înceapă să se joace, un adult trebuie să aleagă setările potrivite. "
     "Vă rugăm să selectați anul nașterii pentru a confirma că sunteți adult.",
     "Confirmă", "Politica de confidențialitate", "Anul", "OK", "Anulează"},
    {"th",
     "ก่อนที่เด็กๆ จะเริ่มเล่น ผู้ใหญ่ต้องตั้งค่าที่เหมาะสมก่อน โปรดเลือกปีเกิดของคุณ "
     "เพื่อยืนยันว่าคุณเป็นผู้ใหญ่",
     "ยืนยัน", "นโยบายความเป็นส่วนตัว", "ปี", "ตกลง", "ยกเลิก"},
    {"tr",
     "Çocuklarınız oynamaya başlamadan önce uygun ayarları bir yetişkinin yapması gerekir. "
     "Yetişkin olduğunuzu doğrulamak için lütfen doğum yılınızı seçin.",
     "Onayla", "Gizlilik politikası", "Yıl", "Tamam", "İptal"},
    {"uk",
     "Перш ніж ваші діти почнуть грати, дорослий має вибрати відповідні налаштування. Будь ласка, "
     "вкажіть рік свого народження, щоб підтвердити, що ви дорослий.",
     "Підтвердити", "Політика конфіденційності", "Рік", "Гаразд", "Скасувати"},
    {"vi",
     "Trước khi con bạn bắt đầu chơi, cần có người lớn chọn cài đặt phù hợp. Vui lòng chọn năm "
     "sinh của bạn để xác nhận bạn là người lớn.",
     "Xác nhận", "Chính sách bảo mật", "Năm", "OK", "Hủy"},
    {"zh", "在孩子开始玩之前，需要由成年人完成适当的设置。请选择您的出生年份，以确认您是成年人。",
     "确认", "隐私政策", "年份", "确定", "取消"},
}};

// Every language of the game has its row.
constexpr bool every_language_has_age_texts() {
  // Checks in one direction only: each code needs a row, but a row whose code is not in
  // language_codes, a repeated row or an empty text passes.
  for (std::string_view code : language_codes) {
    bool found = false;
    for (const AgeTexts& t : age_texts) found = found || t.lang == code;
    if (!found) return false;
  }
  return true;
}
// Adding a code to language_codes without a row here stops the build, instead of quietly showing
// English to that language's players.
static_assert(every_language_has_age_texts(), "a language of the game has no age gate texts");

// The first row with exactly this code wins, with no match on part of it: "pt" finds Portuguese,
// but "pt-BR" would get English. The reference points into the constant table, so callers may keep
// it.
constexpr const AgeTexts& age_texts_for(std::string_view lang) {
  for (const AgeTexts& t : age_texts)
    if (t.lang == lang) return t;
  // Reached when no row matches, so callers get a usable row and need no check of their own.
  return age_texts[0];
}

}  // namespace wk::game
