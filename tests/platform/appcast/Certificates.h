#pragma once

#include <QByteArray>

/// Made for these tests and trusted by nothing else: a key, and two certificates that it signed for 127.0.0.1.
namespace orlamo::appcast {

inline const QByteArray serverKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgLdF2hWw6m4dHp+so
VSuz3uKd6WnEAihbykxHxDKeCmihRANCAATe4zoaxgjJmmryneteoI41bxBSqzw9
uQsmcVa8SPgwjz8+htWIrLuJ0ZPq4drHq9MCcM/tacxPzs2LW6ltcckS
-----END PRIVATE KEY-----
)";

/// From 2020 to 2120.
inline const QByteArray goodCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBTzCB9qADAgECAhQ56DBHspa8jpT0soC+ouHDhAcQ7TAKBggqhkjOPQQDAjAU
MRIwEAYDVQQDDAkxMjcuMC4wLjEwIBcNMjAwMTAxMDAwMDAwWhgPMjEyMDAxMDEw
MDAwMDBaMBQxEjAQBgNVBAMMCTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49
AwEHA0IABN7jOhrGCMmaavKd616gjjVvEFKrPD25CyZxVrxI+DCPPz6G1Yisu4nR
k+rh2ser0wJwz+1pzE/OzYtbqW1xyRKjJDAiMA8GA1UdEQQIMAaHBH8AAAEwDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiEArQEtcMR/qnRkVUXniTfW
XgHRRR/sVlu6MEF3JnAzFXYCIBKcxoooppx9rZPVTeEK79lfOf4lXGGHX8hjfjft
DlcY
-----END CERTIFICATE-----
)";

/// Of the year 2020.
inline const QByteArray expiredCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBTTCB9KADAgECAhRwElURT5Kxporczld1qh9i/wU5LzAKBggqhkjOPQQDAjAU
MRIwEAYDVQQDDAkxMjcuMC4wLjEwHhcNMjAwMTAxMDAwMDAwWhcNMjEwMTAxMDAw
MDAwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjOPQMB
BwNCAATe4zoaxgjJmmryneteoI41bxBSqzw9uQsmcVa8SPgwjz8+htWIrLuJ0ZPq
4drHq9MCcM/tacxPzs2LW6ltcckSoyQwIjAPBgNVHREECDAGhwR/AAABMA8GA1Ud
EwEB/wQFMAMBAf8wCgYIKoZIzj0EAwIDSAAwRQIhALvqelb+iglW9mLCZMux4Lo+
x5ebHRbDzND76Vpi/ps7AiAmtxfe+O7Ifa9FYC/eV4uv8B/oXZm1HfeKzdI0+qQG
Jw==
-----END CERTIFICATE-----
)";

}  // namespace orlamo::appcast
