import QtQuick
import Quorin.SignIn
import Quorin.Ui

AskUserNamePrompt {
    visible: false
    anchors.fill: parent
    title: text
    userNameInputField: userName
    validateUserNameButton: validate
    cancelUserNameButton: cancel
    errorMessageLayout: form.errorPanel

    AccountForm {
        id: form

        titleKey: "ACCOUNT_FORM_USER_NAME"

        FormText { id: text }
        FormField { id: userName; key: "ASK_USER_NAME_RULE" }

        FormButtons {
            QuorinButtonDock { id: cancel; textKeyword: "ACCOUNT_FORM_BACK"; width: parent.share }
            QuorinButtonDock { id: validate; textKeyword: "ACCOUNT_FORM_CONFIRM"; isPrimary: true; width: parent.share }
        }
    }
}
