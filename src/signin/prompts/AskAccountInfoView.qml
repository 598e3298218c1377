import QtQuick
import Quorin.SignIn
import Quorin.Ui

AskAccountInfoPrompt {
    visible: false
    anchors.fill: parent
    infoText: info
    passwordInputField: password
    passwordConfirmInputField: confirmation
    emailInputField: email
    validateButton: validate
    laterButton: later
    errorMessageLayout: form.errorPanel

    AccountForm {
        id: form

        titleKey: "ACCOUNT_INFO_TITLE"

        FormText { id: info }
        FormField { id: password; key: "ACCOUNT_FORM_PASSWORD"; isPassword: true }
        FormField { id: confirmation; key: "ACCOUNT_FORM_CONFIRMATION"; isPassword: true }
        FormField { id: email; key: "ACCOUNT_FORM_OPTIONAL_EMAIL"; icon: "mail" }

        FormButtons {
            QuorinButtonDock { id: later; textKeyword: "ACCOUNT_FORM_LATER"; width: parent.share }
            QuorinButtonDock { id: validate; textKeyword: "ACCOUNT_FORM_CONFIRM"; isPrimary: true; width: parent.share }
        }
    }
}
