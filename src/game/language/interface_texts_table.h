// Every written word of the interface (dialogs, the language screen's dialogs, the parents' area)
// in the game's 21 languages, with the size and box each one is rendered into. The game and the
// asset kit read the same rows, so a text picture always matches its place on screen.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace wk::game {

// The column order of every text row below. A code outside this list ("XX" included) reads the
// English column. Every per-language table is checked against this list, so a new language fails
// to compile until each table has its row or column (docs/tables.md lists them).
inline constexpr auto language_codes = std::to_array<std::string_view>(
    {"ru", "en", "ar", "de", "es", "fa", "fr", "he", "hi", "id", "it",
     "ja", "ko", "pl", "pt", "ro", "th", "tr", "uk", "vi", "zh"});
inline constexpr std::size_t interface_language_count = language_codes.size();

inline constexpr std::size_t english_column = 1;

// Whether `rows` holds one row per language, in the column order above (by each row's `code`).
template <class Rows>
constexpr bool one_row_per_language(const Rows& rows) {
  if (rows.size() != language_codes.size()) return false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].code != language_codes[i]) return false;
  }
  return true;
}

// Where a language's texts sit in a row; English for any code without a column of its own.
constexpr std::size_t interface_text_column(std::string_view code) {
  for (std::size_t i = 0; i < language_codes.size(); ++i) {
    if (language_codes[i] == code) return i;
  }
  return english_column;
}

struct InterfaceText {
  std::string_view key;
  int size;   // font size in design units
  int style;  // 6 plain text, 22 link
  // The box the text has where it is drawn: it wraps at `width` and is shrunk until it fits
  // width x height (a height of 0 only wraps).
  int width;
  int height;
  std::array<std::string_view, interface_language_count> text;  // in language_codes order

  constexpr bool fitted() const { return height > 0; }
};

// The box of each label beside the parents' area buttons, and the size they are drawn at in every
// language: only a word too long for the box at that size is drawn smaller.
inline constexpr int parents_label_size = 36;
inline constexpr int parents_label_width = 248;
inline constexpr int parents_label_height = 55;

// Parents read these: short, plain and friendly. Each is fitted to the box it has on screen: a
// button's face, the space between a window's picture and its button, the title's plate.
inline constexpr std::array<InterfaceText, 14> interface_texts{{
    {"retry",
     22,
     6,
     190,
     76,
     {
         "Повторить",                // ru
         "Retry",                    // en
         "إعادة المحاولة",           // ar
         "Versuche es noch einmal",  // de
         "Reintentar",               // es
         "تلاش دوباره",              // fa
         "Réessayer",                // fr
         "נסו שוב",                  // he
         "फिर से कोशिश करें",           // hi
         "Coba lagi",                // id
         "Riprova",                  // it
         "もう一度ためす",           // ja
         "다시 시도",                // ko
         "Spróbuj ponownie",         // pl
         "Tentar de novo",           // pt
         "Reîncearcă",               // ro
         "ลองอีกครั้ง",                 // th
         "Tekrar dene",              // tr
         "Спробувати ще раз",        // uk
         "Thử lại",                  // vi
         "重试",                     // zh
     }},
    {"play_in_english",
     22,
     6,
     190,
     76,
     {
         "Играть на английском",       // ru
         "Play in English",            // en
         "العب بالإنجليزية",           // ar
         "Auf Englisch spielen",       // de
         "Jugar en inglés",            // es
         "بازی به زبان انگلیسی",       // fa
         "Jouer en anglais",           // fr
         "לשחק באנגלית",               // he
         "अंग्रेज़ी में खेलें",                 // hi
         "Main dalam bahasa Inggris",  // id
         "Gioca in inglese",           // it
         "英語であそぶ",               // ja
         "영어로 플레이",              // ko
         "Graj po angielsku",          // pl
         "Jogar em inglês",            // pt
         "Joacă în engleză",           // ro
         "เล่นเป็นภาษาอังกฤษ",            // th
         "İngilizce oyna",             // tr
         "Грати англійською",          // uk
         "Chơi bằng tiếng Anh",        // vi
         "用英语玩",                   // zh
     }},
    {"download_another",
     22,
     6,
     190,
     76,
     {
         "Скачать другой язык",           // ru
         "Download another language",     // en
         "تنزيل لغة أخرى",                // ar
         "Andere Sprache herunterladen",  // de
         "Descargar otro idioma",         // es
         "دانلود زبان دیگر",              // fa
         "Télécharger une autre langue",  // fr
         "להוריד שפה אחרת",               // he
         "दूसरी भाषा डाउनलोड करें",          // hi
         "Unduh bahasa lain",             // id
         "Scarica un’altra lingua",       // it
         "ほかの言語をダウンロード",      // ja
         "다른 언어 다운로드",            // ko
         "Pobierz inny język",            // pl
         "Baixar outro idioma",           // pt
         "Descarcă altă limbă",           // ro
         "ดาวน์โหลดภาษาอื่น",                // th
         "Başka bir dil indir",           // tr
         "Завантажити іншу мову",         // uk
         "Tải ngôn ngữ khác",             // vi
         "下载其他语言",                  // zh
     }},
    {"no_internet",
     32,
     6,
     600,
     60,
     {
         "Нет подключения к интернету",         // ru
         "No internet connection",              // en
         "لا يوجد اتصال بالإنترنت",             // ar
         "Keine Internetverbindung",            // de
         "Sin conexión a internet",             // es
         "اتصال به اینترنت برقرار نیست",        // fa
         "Pas de connexion Internet",           // fr
         "אין חיבור לאינטרנט",                  // he
         "इंटरनेट कनेक्शन नहीं है",                   // hi
         "Tidak ada koneksi internet",          // id
         "Nessuna connessione a Internet",      // it
         "インターネットに接続されていません",  // ja
         "인터넷에 연결되어 있지 않습니다",     // ko
         "Brak połączenia z internetem",        // pl
         "Sem conexão com a internet",          // pt
         "Nu există conexiune la internet",     // ro
         "ไม่มีการเชื่อมต่ออินเทอร์เน็ต",               // th
         "İnternet bağlantısı yok",             // tr
         "Немає з’єднання з інтернетом",        // uk
         "Không có kết nối Internet",           // vi
         "没有网络连接",                        // zh
     }},
    {"ok",
     36,
     6,
     230,
     64,
     {
         "Ок",       // ru
         "OK",       // en
         "حسنًا",     // ar
         "OK",       // de
         "Aceptar",  // es
         "باشه",     // fa
         "OK",       // fr
         "אישור",    // he
         "ठीक है",    // hi
         "Oke",      // id
         "OK",       // it
         "OK",       // ja
         "확인",     // ko
         "OK",       // pl
         "OK",       // pt
         "OK",       // ro
         "ตกลง",     // th
         "Tamam",    // tr
         "Гаразд",   // uk
         "Đồng ý",   // vi
         "确定",     // zh
     }},
    {"exit",
     42,
     6,
     500,
     200,
     {
         "Ты точно хочешь выйти?",                                              // ru
         "Are you sure you want to quit?",                                      // en
         "هل أنت متأكد أنك تريد الخروج؟",                                       // ar
         "Bist du sicher, dass du aufhören willst?",                            // de
         "¿Seguro que quieres salir?",                                          // es
         "آیا مطمئنید که می‌خواهید خارج شوید؟",  // fa
         "Tu veux vraiment quitter ?",       // fr (narrow no-break space before "?")
         "בטוחים שרוצים לצאת?",              // he
         "क्या आप सच में बाहर निकलना चाहते हैं?",  // hi
         "Apakah kamu yakin ingin keluar?",  // id
         "Vuoi davvero uscire?",             // it
         "本当にやめますか？",               // ja
         "정말 나가시겠어요?",               // ko
         "Na pewno chcesz wyjść?",           // pl
         "Tem certeza de que quer sair?",    // pt
         "Sigur vrei să ieși?",              // ro
         "แน่ใจหรือไม่ว่า ต้องการออกจากเกม",      // th
         "Çıkmak istediğinden emin misin?",  // tr
         "Ти справді хочеш вийти?",          // uk
         "Bạn có chắc muốn thoát không?",    // vi
         "确定要退出吗？",                   // zh
     }},
    {"music",
     parents_label_size,
     6,
     parents_label_width,
     parents_label_height,
     {
         "Музыка",   // ru
         "Music",    // en
         "موسيقى",   // ar
         "Musik",    // de
         "Música",   // es
         "موسیقی",   // fa
         "Musique",  // fr
         "מוזיקה",   // he
         "संगीत",     // hi
         "Musik",    // id
         "Musica",   // it
         "音楽",     // ja
         "음악",     // ko
         "Muzyka",   // pl
         "Música",   // pt
         "Muzică",   // ro
         "เพลง",     // th
         "Müzik",    // tr
         "Музика",   // uk
         "Nhạc",     // vi
         "音乐",     // zh
     }},
    {"sound",
     parents_label_size,
     6,
     parents_label_width,
     parents_label_height,
     {
         "Звук",      // ru
         "Sound",     // en
         "الصوت",     // ar
         "Ton",       // de
         "Sonido",    // es
         "صدا",       // fa
         "Son",       // fr
         "צלילים",    // he
         "आवाज़",      // hi
         "Suara",     // id
         "Suoni",     // it
         "サウンド",  // ja
         "소리",      // ko
         "Dźwięk",    // pl
         "Som",       // pt
         "Sunet",     // ro
         "เสียง",      // th
         "Ses",       // tr
         "Звук",      // uk
         "Âm thanh",  // vi
         "声音",      // zh
     }},
    {"other_games",
     parents_label_size,
     6,
     parents_label_width,
     parents_label_height,
     {
         "Другие игры",                 // ru
         "Other games",                 // en
         "ألعاب أخرى",                  // ar
         "Mehr Spiele",                 // de
         "Otros juegos",                // es
         "بازی‌های دیگر",  // fa
         "Autres jeux",                 // fr
         "עוד משחקים",                  // he
         "और गेम",                       // hi
         "Game lain",                   // id
         "Altri giochi",                // it
         "ほかのゲーム",                // ja
         "다른 게임",                   // ko
         "Inne gry",                    // pl
         "Outros jogos",                // pt
         "Alte jocuri",                 // ro
         "เกมอื่นๆ",                      // th
         "Diğer oyunlar",               // tr
         "Інші ігри",                   // uk
         "Trò chơi khác",               // vi
         "更多游戏",                    // zh
     }},
    {"clear_shelf",
     parents_label_size,
     6,
     parents_label_width,
     parents_label_height,
     {
         "Очистить полку",   // ru
         "Clear shelf",      // en
         "إفراغ الرف",       // ar
         "Regal leeren",     // de
         "Vaciar estante",   // es
         "خالی کردن قفسه",   // fa
         "Vider l’étagère",  // fr
         "ריקון המדף",       // he
         "शेल्फ़ खाली करें",      // hi
         "Kosongkan rak",    // id
         "Svuota mensola",   // it
         "棚を空にする",     // ja
         "선반 비우기",      // ko
         "Opróżnij półkę",   // pl
         "Limpar estante",   // pt
         "Golește raftul",   // ro
         "ล้างชั้นวาง",         // th
         "Rafı boşalt",      // tr
         "Очистити полицю",  // uk
         "Dọn trống kệ",     // vi
         "清空玩具架",       // zh
     }},
    {"clear_shelf_ask",
     42,
     6,
     500,
     200,
     {
         "Убрать все игрушки с полки? Вернуть их будет нельзя.",             // ru
         "Take every toy off the shelf? They cannot be brought back.",       // en
         "هل تريد إزالة كل الألعاب من الرف؟ لا يمكن استعادتها.",             // ar
         "Alle Spielzeuge vom Regal nehmen? Sie kommen nicht zurück.",       // de
         "¿Quitar todos los juguetes del estante? No se podrán recuperar.",  // es
         "همه‌ی اسباب‌بازی‌ها از قفسه برداشته شوند؟ "
         "دیگر "
         "برنمی‌گردند.",                                           // fa
         "Retirer tous les jouets de l’étagère ? Ils ne reviendront pas.",     // fr
         "להוריד את כל הצעצועים מהמדף? לא יהיה אפשר להחזיר אותם.",             // he
         "शेल्फ़ से सारे खिलौने हटाएँ? वे वापस नहीं आ सकेंगे।",                            // hi
         "Ambil semua mainan dari rak? Mainan tidak bisa dikembalikan.",       // id
         "Togliere tutti i giocattoli dalla mensola? Non torneranno più.",     // it
         "棚のおもちゃをすべて片づけますか？元に戻すことはできません。",       // ja
         "선반의 장난감을 모두 치울까요? 다시 되돌릴 수 없어요.",              // ko
         "Zdjąć wszystkie zabawki z półki? Nie da się ich przywrócić.",        // pl
         "Tirar todos os brinquedos da estante? Eles não voltarão.",           // pt
         "Iei toate jucăriile de pe raft? Nu vor mai putea fi aduse înapoi.",  // ro
         "นำของเล่นทั้งหมดออกจากชั้นวางหรือไม่ จะนำกลับมาไม่ได้อีก",                      // th
         "Raftaki tüm oyuncaklar kaldırılsın mı? Geri getirilemezler.",        // tr
         "Прибрати всі іграшки з полиці? Повернути їх буде неможливо.",        // uk
         "Cất hết đồ chơi khỏi kệ? Sẽ không thể lấy lại được.",                // vi
         "要清空架子上的所有玩具吗？清空后无法恢复。",                         // zh
     }},
    {"settings",
     36,
     6,
     250,
     52,
     {
         "Настройки",      // ru
         "Settings",       // en
         "الإعدادات",      // ar
         "Einstellungen",  // de
         "Ajustes",        // es
         "تنظیمات",        // fa
         "Paramètres",     // fr
         "הגדרות",         // he
         "सेटिंग्स",          // hi
         "Pengaturan",     // id
         "Impostazioni",   // it
         "設定",           // ja
         "설정",           // ko
         "Ustawienia",     // pl
         "Configurações",  // pt
         "Setări",         // ro
         "การตั้งค่า",        // th
         "Ayarlar",        // tr
         "Налаштування",   // uk
         "Cài đặt",        // vi
         "设置",           // zh
     }},
    {"privacy_policy",
     18,
     22,
     260,
     32,
     {
         "Политика конфиденциальности",    // ru
         "Privacy policy",                 // en
         "سياسة الخصوصية",                 // ar
         "Datenschutzerklärung",           // de
         "Política de privacidad",         // es
         "سیاست حفظ حریم خصوصی",           // fa
         "Politique de confidentialité",   // fr
         "מדיניות פרטיות",                 // he
         "गोपनीयता नीति",                  // hi
         "Kebijakan privasi",              // id
         "Informativa sulla privacy",      // it
         "プライバシーポリシー",           // ja
         "개인정보 처리방침",              // ko
         "Polityka prywatności",           // pl
         "Política de privacidade",        // pt
         "Politica de confidențialitate",  // ro
         "นโยบายความเป็นส่วนตัว",             // th
         "Gizlilik politikası",            // tr
         "Політика конфіденційності",      // uk
         "Chính sách bảo mật",             // vi
         "隐私政策",                       // zh
     }},
    {"terms_of_use",
     18,
     22,
     260,
     32,
     {
         "Условия использования",     // ru
         "Terms of use",              // en
         "شروط الاستخدام",            // ar
         "Nutzungsbedingungen",       // de
         "Términos de uso",           // es
         "شرایط استفاده",             // fa
         "Conditions d’utilisation",  // fr
         "תנאי שימוש",                // he
         "उपयोग की शर्तें",              // hi
         "Ketentuan penggunaan",      // id
         "Termini di utilizzo",       // it
         "利用規約",                  // ja
         "이용약관",                  // ko
         "Warunki korzystania",       // pl
         "Termos de uso",             // pt
         "Termeni de utilizare",      // ro
         "ข้อกำหนดการใช้งาน",           // th
         "Kullanım koşulları",        // tr
         "Умови використання",        // uk
         "Điều khoản sử dụng",        // vi
         "使用条款",                  // zh
     }},
}};

// The toast the language screen shows through an open dialog when the network is down. It is a
// platform message, not a picture, so it sits apart from the rendered rows above; it follows the
// language the dialog was rendered in.
inline constexpr auto check_connection_toast = std::to_array<std::string_view>({
    "Проверь подключение к интернету",       // ru
    "Check your network connection",         // en
    "تحقق من اتصالك بالشبكة",                // ar
    "Prüfe deine Internetverbindung",        // de
    "Comprueba tu conexión a internet",      // es
    "اتصال اینترنت خود را بررسی کنید",       // fa
    "Vérifie ta connexion Internet",         // fr
    "בדקו את החיבור לרשת",                   // he
    "अपना नेटवर्क कनेक्शन जाँचें",                  // hi
    "Periksa koneksi internetmu",            // id
    "Controlla la connessione di rete",      // it
    "ネットワーク接続を確認してください",    // ja
    "네트워크 연결을 확인해 주세요",         // ko
    "Sprawdź połączenie z internetem",       // pl
    "Verifique sua conexão com a internet",  // pt
    "Verifică conexiunea la internet",       // ro
    "โปรดตรวจสอบการเชื่อมต่อเครือข่าย",           // th
    "İnternet bağlantını kontrol et",        // tr
    "Перевір з’єднання з інтернетом",        // uk
    "Hãy kiểm tra kết nối mạng",             // vi
    "请检查网络连接",                        // zh
});
static_assert(check_connection_toast.size() == interface_language_count,
              "every language needs its row here");

// The text of `key` in the language `code` (English for an unknown code); empty for an unknown
// key, which the caller logs.
constexpr std::string_view interface_text(std::string_view key, std::string_view code) {
  for (const InterfaceText& row : interface_texts) {
    if (row.key == key) return row.text[interface_text_column(code)];
  }
  return {};
}

// A forgotten column reads as an empty text: every row has a text in every language.
constexpr bool every_text_in_every_language() {
  for (const InterfaceText& row : interface_texts) {
    for (std::string_view text : row.text) {
      if (text.empty()) return false;
    }
  }
  return true;
}
static_assert(every_text_in_every_language(), "every interface text needs all its languages");

}  // namespace wk::game
