#pragma once

namespace BackendPopupsContent {
// The backend's popup templates: "permissionPopup".
void Register();
}  // namespace BackendPopupsContent
