# What a publisher sets for a real release. The defaults reach nobody.

string(REPEAT 0 64 blank_application_key)
string(REPEAT A 392 blank_store_key)

set(DIPTYCH_ACCOUNT_AUTH_URL https://auth.example.com CACHE STRING "Account service: authentication root")
set(DIPTYCH_ACCOUNT_API_URL https://api.example.com CACHE STRING "Account service: interface root")
set(DIPTYCH_ACCOUNT_SAVE_URL https://save.example.com CACHE STRING "Account service: cloud-save root")
set(DIPTYCH_ACCOUNT_PAGE_URL https://account.example.com CACHE STRING "Account service: the page for members")
set(DIPTYCH_APPLICATION_KEY ${blank_application_key} CACHE STRING "Account service: application key")
set(DIPTYCH_STORE_KEY ${blank_store_key} CACHE STRING "The store's public key, one line of Base64")
set(DIPTYCH_STORE_SALT "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20" CACHE STRING
    "The store download's salt, twenty bytes")

foreach(edition ja en es fr it de ko us)
    string(TOUPPER ${edition} suffix)
    set(DIPTYCH_SITE_URL_${suffix} https://www.example.com/game/${edition}/ CACHE STRING "The game's web page (${edition})")
endforeach()

configure_file(platform/settings.h.in generated/platform/settings.h)
