import QtQuick
import Quorin.Data
import Quorin.Ui

// A text field of an account form, named by its placeholder.
TextBox {
    property string key

    width: parent.width
    placeholder: Loc.tr(key)
    icon: isPassword ? "lock" : "person"
    // Only a password's digest is ever sent.
    allowsSeparator: isPassword
}
